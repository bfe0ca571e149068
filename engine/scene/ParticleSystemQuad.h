#pragma once
#include "engine/scene/ParticleSystem.h"

namespace engine {

// The particle system under the name the game's code creates it by.
class ParticleSystemQuad : public ParticleSystem {
  public:
    // A system from the particle file at `path` (see ParticleSystem::create).
    static ParticleSystemQuad* create(const std::string& path);
};

} // namespace engine
