/*
 * Simulates a particle emitter and turns its live particles into textured quads. A description is
 * copied in and its maximum clamped, then each frame's update emits what is due, checks the
 * duration, and ages and moves the particles still alive. Birth does the random work: it picks
 * start and end values and stores their difference as a rate per second, so later frames only add
 * rate times dt. Drawing changes no particle; it places each by the position type and adds one
 * quad to the list.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/PlistReader.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// A value spread evenly over -1..1.
float randomMinus1To1() {
    return random01() * 2.0f - 1.0f;
}

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Each channel gets its own random draw, so hue varies as well as brightness. A base of 0.9 with
// variance 0.2 ranges over 0.7 to 1.1 and is cut to 1.
Color4F spread(const Color4F& base, const Color4F& variance) {
    return Color4F{
        clamp01(base.r + variance.r * randomMinus1To1()), clamp01(base.g + variance.g * randomMinus1To1()),
        clamp01(base.b + variance.b * randomMinus1To1()), clamp01(base.a + variance.a * randomMinus1To1())};
}
} // namespace

ParticleSystem* ParticleSystem::create(const std::string& path) {
    ParticleData data;
    ParticleData::fromDictionary(PlistReader::readFile(path), path, data);
    return createWithData(data);
}

ParticleSystem* ParticleSystem::createWithData(const ParticleData& data) {
    return createAutoreleased<ParticleSystem>(data);
}

bool ParticleSystem::init(const ParticleData& data) {
    if (!Node::init())
        return false;
    _data = data;
    // Clamped before the reserve below, where a negative count would turn into a huge unsigned
    // size.
    _data.maxParticles = std::clamp(_data.maxParticles, 0, ParticleData::kMaxParticlesCap);
    _particles.reserve(static_cast<std::size_t>(_data.maxParticles));
    if (!_data.texturePath.empty())
        _texture = TextureCache::getInstance()->addImage(_data.texturePath);
    // The editor's source position is where the effect sits; game code usually moves it.
    setPosition(_data.sourcePosition);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    scheduleUpdate();
    return true;
}

// Live particles vanish at once, unlike stopSystem(), which leaves them to age in update().
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.0f;
    _emitCounter = 0.0f;
    _particles.clear();
}

void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _data.duration;
    _emitCounter = 0.0f;
}

void ParticleSystem::setTotalParticles(int total) {
    _data.maxParticles = std::clamp(total, 0, ParticleData::kMaxParticlesCap);
    // New particles are appended and update() keeps their order, so cutting the tail drops the
    // youngest.
    if (static_cast<int>(_particles.size()) > _data.maxParticles)
        _particles.resize(static_cast<std::size_t>(_data.maxParticles));
}

void ParticleSystem::addParticle() {
    const ParticleData& d = _data;
    Particle p;
    p.timeToLive = std::max(0.0f, d.life + d.lifeVar * randomMinus1To1());
    // A particle with no life is never stored, which also keeps the division below away from zero.
    if (p.timeToLive <= 0.0f)
        return;
    const float inverseLife = 1.0f / p.timeToLive;

    p.position = Vec2(d.sourcePositionVar.x * randomMinus1To1(), d.sourcePositionVar.y * randomMinus1To1());
    // The origin is fixed at birth in the space draw() expects. GROUPED leaves it alone, since
    // draw() does not read it for that type.
    if (_positionType == PositionType::FREE) {
        p.origin = getNodeToWorldTransform().apply(Vec2::ZERO);
    } else if (_positionType == PositionType::RELATIVE) {
        p.origin = getPosition();
    }

    p.color = spread(d.startColor, d.startColorVar);
    const Color4F end = spread(d.endColor, d.endColorVar);
    // Change per second: red going from 1 to 0 over a life of 2 seconds gives -0.5.
    p.deltaColor = Color4F{(end.r - p.color.r) * inverseLife, (end.g - p.color.g) * inverseLife,
                           (end.b - p.color.b) * inverseLife, (end.a - p.color.a) * inverseLife};

    p.size = std::max(0.0f, d.startSize + d.startSizeVar * randomMinus1To1());
    // An end size of -1 means the particle keeps its start size, as deltaSize stays at 0.
    if (d.endSize != -1.0f) {
        const float endSize = std::max(0.0f, d.endSize + d.endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - p.size) * inverseLife;
    }
    p.rotation = d.startSpin + d.startSpinVar * randomMinus1To1();
    const float endSpin = d.endSpin + d.endSpinVar * randomMinus1To1();
    p.deltaRotation = (endSpin - p.rotation) * inverseLife;

    const float angle = (d.angle + d.angleVar * randomMinus1To1()) * kDegreesToRadians;
    if (d.emitterType == ParticleData::EmitterType::Gravity) {
        const float speed = d.speed + d.speedVar * randomMinus1To1();
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = d.radialAccel + d.radialAccelVar * randomMinus1To1();
        p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVar * randomMinus1To1();
    } else {
        const float startRadius = d.startRadius + d.startRadiusVar * randomMinus1To1();
        const float endRadius = d.endRadius + d.endRadiusVar * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * inverseLife;
        p.angle = angle;
        // Held in radians per second, like the angle it is added to in advance().
        p.degreesPerSecond =
            (d.rotatePerSecond + d.rotatePerSecondVar * randomMinus1To1()) * kDegreesToRadians;
    }
    _particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (_data.emitterType == ParticleData::EmitterType::Gravity) {
        // Radial pushes away from the birth point, tangential turns about it.
        Vec2 radial;
        const float length = p.position.length();
        if (length > 0.0f)
            radial = p.position / length;
        // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + _data.gravity;
        // Velocity changes first, so this frame's movement already includes this frame's
        // acceleration.
        p.direction += acceleration * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Replaces the random birth offset, which radius particles therefore never show. Angle 0
        // with radius 10 lies at (-10, 0).
        p.position = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    // Only particles with life left get here, so the colour does not run past its end value.
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(dt > 0.0f) || !std::isfinite(dt))
        return;
    if (_active && _data.emissionRate > 0.0f) {
        const float interval = 1.0f / _data.emissionRate;
        if (static_cast<int>(_particles.size()) < _data.maxParticles)
            _emitCounter += dt;
        // With 10 particles a second the interval is 0.1, so a dt of 0.25 from an empty counter
        // emits two and carries 0.05 over.
        while (static_cast<int>(_particles.size()) < _data.maxParticles && _emitCounter > interval) {
            addParticle();
            // Paid even when addParticle() stores nothing, otherwise zero-life particles would
            // keep the loop going.
            _emitCounter -= interval;
        }
        // A long frame must not bank a burst for later.
        _emitCounter = std::min(_emitCounter, interval * static_cast<float>(_data.maxParticles + 1));
    }
    if (_active) {
        _elapsed += dt;
        // Checked after emission, so the frame that passes the end still emits. A duration of -1
        // never ends.
        if (_data.duration != -1.0f && _data.duration < _elapsed)
            stopSystem();
    }

    // Survivors slide down over the dead in order: if the second of three dies, the third moves to
    // slot 1 and the list shrinks to two.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f)
            continue;
        advance(p, dt);
        if (kept != i)
            _particles[kept] = p;
        ++kept;
    }
    _particles.resize(kept);

    // While the game still runs actions on the system (say, a move and then its own removal),
    // it waits for them: leaving early would drop the game's callback with it.
    if (!_active && _particles.empty() && _autoRemoveOnFinish && _data.duration != -1.0f &&
        getParent() != nullptr && getNumberOfRunningActions() == 0) {
        unscheduleUpdate();
        // May drop the last reference to this system, so nothing after it may touch a member.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (_particles.empty())
        return;
    const Texture* texture = _texture.get();
    const BlendMode mode = blendModeFor(_data.blendFunc);
    const float opacity = getOpacity() / 255.0f;
    // FREE particles were placed in world space; the others live in the node's space.
    const AffineTransform parentToWorld =
        getParent() != nullptr ? getParent()->getNodeToWorldTransform() : AffineTransform::IDENTITY;
    for (const Particle& p : _particles) {
        Vec2 center;
        switch (_positionType) {
        case PositionType::FREE:
            center = p.origin + p.position;
            break;
        case PositionType::RELATIVE:
            center = parentToWorld.apply(p.origin + p.position);
            break;
        case PositionType::GROUPED:
            center = nodeToWorld.apply(p.position);
            break;
        }
        // Only the centre goes through a transform, so the node's scale and rotation do not alter
        // a quad's size or spin.
        const float half = p.size * 0.5f;
        const float radians = -p.rotation * kDegreesToRadians; // positive spins clockwise on screen
        const float c = std::cos(radians), s = std::sin(radians);
        const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        // Corners run bottom-left, bottom-right, top-left, top-right; v is 1 at the bottom and 0
        // at the top.
        const float us[4] = {0.0f, 1.0f, 0.0f, 1.0f};
        const float vs[4] = {1.0f, 1.0f, 0.0f, 0.0f};
        Quad quad;
        for (int i = 0; i < 4; ++i) {
            const Vec2& o = offsets[i];
            quad.v[i] = Vertex{center.x + o.x * c - o.y * s, center.y + o.x * s + o.y * c, us[i], vs[i]};
        }
        Color4F color = p.color;
        color.a *= opacity;
        quad.color = color.toColor4B();
        quad.texture = texture;
        quad.blend = mode;
        list.add(quad);
    }
}

} // namespace engine
