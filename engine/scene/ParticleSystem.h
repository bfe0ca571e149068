#pragma once
#include <string>
#include <vector>

#include "engine/assets/ParticleData.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A particle emitter driven by a particle description (gravity or radius emitter). It runs in
// its own per-frame update; never more than the description's maximum of particles live at
// once. A system with a finite duration stops emitting when the duration runs out and removes
// itself from its parent (with cleanup) once its last particle has died and no action runs on
// it any more; setAutoRemoveOnFinish(false) keeps it. Code that keeps a plain pointer to a
// finite system should retain it, or remove it through an action on the system itself.
class ParticleSystem : public Node {
  public:
    // Where live particles are kept: FREE ones stay where they were born when the emitter
    // moves; RELATIVE and GROUPED ones move with it.
    enum class PositionType { FREE, RELATIVE, GROUPED };

    // A system from the particle file at `path`. A missing or broken file logs one line and
    // gives a system that emits nothing.
    static ParticleSystem* create(const std::string& path);
    // A system from description data.
    static ParticleSystem* createWithData(const ParticleData& data);

    // Starts emitting again from the beginning of the duration.
    void resetSystem();
    // Stops emitting; live particles run out their lives.
    void stopSystem();
    bool isActive() const { return _active; }
    // Particles alive now.
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    int getTotalParticles() const { return _data.maxParticles; }
    // Changes the maximum (held to the cap); extra live particles die at once.
    void setTotalParticles(int total);
    float getDuration() const { return _data.duration; }
    void setDuration(float seconds) { _data.duration = seconds; }
    float getEmissionRate() const { return _data.emissionRate; }
    void setEmissionRate(float rate) { _data.emissionRate = rate > 0.0f ? rate : 0.0f; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setBlendFunc(const BlendFunc& blendFunc) { _data.blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _data.blendFunc; }
    void setTexture(Texture* texture) { _texture = texture; }
    Texture* getTexture() const { return _texture.get(); }
    const ParticleData& getData() const { return _data; }

    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

    ParticleSystem() = default;
    using Node::init;
    bool init(const ParticleData& data);

  private:
    struct Particle {
        Vec2 position; // offset from where it was born (gravity) or from the emitter (radius)
        Vec2 origin;   // emitter position at birth: world space for FREE, parent space otherwise
        Vec2 direction;
        float radialAccel = 0.0f, tangentialAccel = 0.0f;
        float angle = 0.0f, degreesPerSecond = 0.0f, radius = 0.0f, deltaRadius = 0.0f;
        Color4F color, deltaColor;
        float size = 0.0f, deltaSize = 0.0f;
        float rotation = 0.0f, deltaRotation = 0.0f;
        float timeToLive = 0.0f;
    };

    void addParticle();
    void advance(Particle& particle, float dt) const;

    ParticleData _data;
    RefPtr<Texture> _texture;
    std::vector<Particle> _particles;
    PositionType _positionType = PositionType::FREE;
    bool _active = true;
    bool _autoRemoveOnFinish = true;
    float _elapsed = 0.0f;
    float _emitCounter = 0.0f;
};

} // namespace engine
