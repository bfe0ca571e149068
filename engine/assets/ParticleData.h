#pragma once
#include <string>

#include "engine/assets/Value.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/BlendFunc.h"

namespace engine {

// A particle effect as the particle editor's property list describes it. Each "...Var" is a
// variance: a particle draws its value from base +- variance.
struct ParticleData {
    enum class EmitterType { Gravity = 0, Radius = 1 };

    int maxParticles = 0;
    float duration = -1.0f;    // seconds; -1 emits for ever
    float emissionRate = 0.0f; // particles a second
    EmitterType emitterType = EmitterType::Gravity;
    float angle = 0.0f, angleVar = 0.0f; // degrees, counter-clockwise from +x
    float life = 0.0f, lifeVar = 0.0f;
    float startSize = 0.0f, startSizeVar = 0.0f;
    float endSize = -1.0f, endSizeVar = 0.0f; // -1: keep the start size
    float startSpin = 0.0f, startSpinVar = 0.0f;
    float endSpin = 0.0f, endSpinVar = 0.0f;
    Vec2 sourcePosition, sourcePositionVar;
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor, endColorVar{0, 0, 0, 0};
    BlendFunc blendFunc;
    // Gravity emitters.
    Vec2 gravity;
    float speed = 0.0f, speedVar = 0.0f;
    float radialAccel = 0.0f, radialAccelVar = 0.0f;
    float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;
    // Radius emitters.
    float startRadius = 0.0f, startRadiusVar = 0.0f; // maxRadius
    float endRadius = 0.0f, endRadiusVar = 0.0f;     // minRadius
    float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;
    // Picture path relative to the asset root (empty when none could be resolved).
    std::string texturePath;

    // Most particles one system keeps alive; a file asking for more is held to this.
    static constexpr int kMaxParticlesCap = 5000;

    // Reads the dictionary of the particle file at `path` (paths resolve from its folder).
    // Values out of range are clamped with one log line naming the file; false (one log line)
    // when the file is not a particle description at all.
    static bool fromDictionary(const ValueMap& dictionary, const std::string& path, ParticleData& out);
};

} // namespace engine
