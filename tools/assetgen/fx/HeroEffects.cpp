// Effects attached to the hero; both run until the hero removes them.
#include "fx/ParticleEffects.h"

ParticleDescription makeMagnetField() {
    // Sparks start bright on a wide ring and spiral in, shrinking and fading before they reach
    // the hero: the effect is drawn over the hero, so it must not cover the body.
    ParticleDescription d("particle_glow.png");
    d.set("emitterType", 1).set("maxParticles", 45).set("duration", -1).set("emissionRate", 50);
    d.vary("maxRadius", 125, 15).set("minRadius", 38);
    d.vary("rotatePerSecond", 160, 40).vary("angle", 0, 180);
    d.vary("particleLifespan", 0.9, 0.2);
    d.vary("startParticleSize", 20, 6).vary("finishParticleSize", 6, 3);
    d.color("startColor", 0.45, 0.85, 1.0, 0.95).colorVariance("startColor", 0.1, 0.1, 0.0, 0.05);
    d.color("finishColor", 0.3, 0.6, 1.0, 0.05);
    return d.additive();
}

ParticleDescription makeDashStars() {
    // The hero stays put while the world scrolls past, so the trail is blown to the left.
    ParticleDescription d("particle_star.png");
    d.set("maxParticles", 50).set("duration", -1).set("emissionRate", 70);
    d.vary("angle", 180, 15).vary("speed", 320, 80);
    d.set("sourcePositionVariancex", 10).set("sourcePositionVariancey", 32);
    d.vary("particleLifespan", 0.65, 0.15);
    d.vary("startParticleSize", 28, 8).vary("finishParticleSize", 8, 4);
    d.vary("rotationStart", 0, 180).vary("rotationEnd", 540, 180);
    d.color("startColor", 1.0, 0.95, 0.5, 1.0).colorVariance("startColor", 0.0, 0.05, 0.4, 0.0);
    d.color("finishColor", 1.0, 0.6, 0.2, 0.0);
    return d.additive();
}
