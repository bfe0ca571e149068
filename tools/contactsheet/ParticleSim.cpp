/*
 * Simulates one particle effect from the numbers in its property list. The constructor copies the
 * numeric values into _n, and emit and step look them up there by key, with a missing key counting
 * as 0. Each step first emits new particles, then moves all of them and finally drops the expired
 * ones, so a caller gets later states only by stepping through the earlier ones. The random
 * generator starts from a fixed seed, which makes repeated runs of the same build give the same
 * stills.
 */
#include "ParticleSim.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double kDegrees = 3.14159265358979323846 / 180.0;
// These must be present as numbers, because the fallback of 0 would otherwise hide their absence.
// Other numeric keys may be left out.
const char* const kRequired[] = {"maxParticles", "duration", "emitterType", "emissionRate",
                                 "particleLifespan"};
} // namespace

ParticleSim::ParticleSim(const std::filesystem::path& plist) {
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str()))
        return;
    const pugi::xml_node dict = doc.child("plist").child("dict");
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // In a plist dict the value is the node right after its key. The loop then jumps to the
        // next key, and keys inside nested dicts are not visited.
        const pugi::xml_node value = key.next_sibling();
        const std::string type = value.name();
        if (type == "real" || type == "integer")
            _n[key.text().get()] = std::atof(value.text().get());
        if (std::string(key.text().get()) == "textureFileName")
            _texture = value.text().get();
    }
    _valid = !_texture.empty() && std::all_of(std::begin(kRequired), std::end(kRequired),
                                              [this](const char* k) { return _n.count(k) > 0; });
}

double ParticleSim::number(const std::string& key) const {
    const auto it = _n.find(key);
    return it == _n.end() ? 0.0 : it->second;
}

bool ParticleSim::additive() const {
    return number("blendFuncDestination") == 1;
}

// Uniform between value - variance and value + variance. A variance of 0 still uses up random
// numbers, so adding, removing or reordering calls in emit changes every later particle.
double ParticleSim::spread(double value, double variance) {
    return value + variance * std::uniform_real_distribution<double>(-1.0, 1.0)(_random);
}

void ParticleSim::emit(double x, double y) {
    Particle p{};
    // The lower bound keeps the divisions by life below from blowing up when the variance takes
    // the life to 0 or less.
    const double life =
        std::max(0.01, spread(number("particleLifespan"), number("particleLifespanVariance")));
    p.life = life;
    p.x = spread(x, number("sourcePositionVariancex"));
    p.y = spread(y, number("sourcePositionVariancey"));
    auto colour = [&](const char* part, double& start, double& delta) {
        const std::string s = std::string("startColor") + part, f = std::string("finishColor") + part;
        const std::string sv = std::string("startColorVariance") + part,
                          fv = std::string("finishColorVariance") + part;
        start = std::clamp(spread(number(s), number(sv)), 0.0, 1.0);
        // Change per second, so that the finish value is met just as the life runs out: from 1 to
        // 0 over a life of 2 gives -0.5. Size, rotation and radius work the same way.
        delta = (std::clamp(spread(number(f), number(fv)), 0.0, 1.0) - start) / life;
    };
    colour("Red", p.r, p.dr);
    colour("Green", p.g, p.dg);
    colour("Blue", p.b, p.db);
    colour("Alpha", p.a, p.da);
    p.size = std::max(0.0, spread(number("startParticleSize"), number("startParticleSizeVariance")));
    p.deltaSize =
        (std::max(0.0, spread(number("finishParticleSize"), number("finishParticleSizeVariance"))) - p.size) /
        life;
    p.rotation = spread(number("rotationStart"), number("rotationStartVariance"));
    p.deltaRotation = (spread(number("rotationEnd"), number("rotationEndVariance")) - p.rotation) / life;
    const double angle = spread(number("angle"), number("angleVariance")) * kDegrees;
    // A radius emitter goes from maxRadius to minRadius over its life. step works out x and y
    // afresh from angle and radius, so the position set above does not last for this type.
    if (number("emitterType") == 1) {
        p.radius = spread(number("maxRadius"), number("maxRadiusVariance"));
        p.deltaRadius = (spread(number("minRadius"), number("minRadiusVariance")) - p.radius) / life;
        p.angle = angle;
        // Held in radians per second, to match the angle that step adds it to.
        p.degreesPerSecond = spread(number("rotatePerSecond"), number("rotatePerSecondVariance")) * kDegrees;
    } else {
        const double speed = spread(number("speed"), number("speedVariance"));
        p.vx = std::cos(angle) * speed;
        p.vy = std::sin(angle) * speed;
        p.radialAccel = spread(number("radialAcceleration"), number("radialAccelVariance"));
        p.tangentialAccel = spread(number("tangentialAcceleration"), number("tangentialAccelVariance"));
    }
    _particles.push_back(p);
}

void ParticleSim::step(double x, double y, double dt) {
    const double duration = number("duration");
    const double rate = number("emissionRate");
    // A negative duration emits forever. The test on rate also guards the division below.
    if (rate > 0 && (duration < 0 || _elapsed < duration)) {
        _emitCounter += dt;
        const double every = 1.0 / rate;
        // The remainder carries over between steps: at a rate of 100 and a dt of 1/60, the first
        // step emits one particle and keeps about 0.0067, and the second emits two.
        while (_emitCounter > every && _particles.size() < static_cast<size_t>(number("maxParticles"))) {
            emit(x, y);
            _emitCounter -= every;
        }
        // A full pool does not save up particles for later.
        _emitCounter = std::min(_emitCounter, every);
    }
    _elapsed += dt;
    for (Particle& p : _particles) {
        p.life -= dt;
        if (number("emitterType") == 1) {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.x = x - std::cos(p.angle) * p.radius;
            p.y = y - std::sin(p.angle) * p.radius;
        } else {
            double rx = p.x - x, ry = p.y - y;
            const double len = std::hypot(rx, ry);
            // A particle exactly on the emitter has no direction, so rx and ry stay 0 and only
            // gravity acts on it.
            if (len > 0)
                rx /= len, ry /= len;
            // The radial direction turned a quarter counterclockwise with y up: (1, 0) becomes (0,
            // 1).
            const double tx = -ry, ty = rx;
            p.vx += (rx * p.radialAccel + tx * p.tangentialAccel + number("gravityx")) * dt;
            p.vy += (ry * p.radialAccel + ty * p.tangentialAccel + number("gravityy")) * dt;
            p.x += p.vx * dt;
            p.y += p.vy * dt;
        }
        p.r += p.dr * dt;
        p.g += p.dg * dt;
        p.b += p.db * dt;
        p.a += p.da * dt;
        p.size = std::max(0.0, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.life <= 0; });
}
