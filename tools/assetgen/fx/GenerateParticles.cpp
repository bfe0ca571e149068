#include "common/Modules.h"
#include "fx/ParticleEffects.h"
#include "fx/ParticleTextures.h"

void generateParticles(AssetSink& sink) {
    // Each picture sits next to the effects that name it (texture paths are relative to the plist).
    {
        Canvas star = drawStarParticle(32);
        sink.savePng("effect/particle_star.png", star.surface());
        sink.savePng("hero/particle_star.png", star.surface());
        Canvas glow = drawGlowParticle(32);
        sink.savePng("effect/particle_glow.png", glow.surface());
        Canvas snow = drawSnowParticle(32);
        sink.savePng("effect/particle_snow.png", snow.surface());
    }
    for (const auto& effect : particleEffects())
        sink.saveText(effect.path, effect.make().plist());
}
