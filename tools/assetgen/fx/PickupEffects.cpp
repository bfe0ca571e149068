// Short bursts at pickups during a run.
#include "fx/ParticleEffects.h"

ParticleDescription makeGoldSparkle() {
    // Lives 1.5 s and drifts left with the map, so the burst must be over well within that;
    // at most two play at once, so it may be generous.
    ParticleDescription d("particle_star.png");
    d.set("maxParticles", 24).set("duration", 0.25).set("emissionRate", 96);
    d.vary("angle", 90, 180).vary("speed", 110, 50).set("gravityy", -160);
    d.vary("particleLifespan", 0.7, 0.2);
    d.vary("startParticleSize", 30, 8).vary("finishParticleSize", 8, 3);
    d.vary("rotationStart", 0, 180).vary("rotationEnd", 360, 180);
    d.set("sourcePositionVariancex", 10).set("sourcePositionVariancey", 16);
    d.color("startColor", 1.0, 0.88, 0.25, 1.0).colorVariance("startColor", 0.0, 0.1, 0.15, 0.0);
    d.color("finishColor", 1.0, 0.55, 0.05, 0.0);
    return d.additive();
}

ParticleDescription makeBigPickup() {
    // A ring of light bursting from the eaten animal, gone before its 2 s are up.
    ParticleDescription d("particle_glow.png");
    d.set("maxParticles", 60).set("duration", 0.15).set("emissionRate", 400);
    d.vary("angle", 90, 180).vary("speed", 240, 60).vary("radialAcceleration", -180, 40);
    d.vary("particleLifespan", 0.8, 0.25);
    d.vary("startParticleSize", 34, 10).vary("finishParticleSize", 6, 4);
    d.color("startColor", 1.0, 0.95, 0.6, 1.0).colorVariance("startColor", 0.0, 0.2, 0.4, 0.0);
    d.color("finishColor", 1.0, 0.55, 0.2, 0.0).colorVariance("finishColor", 0.0, 0.2, 0.3, 0.0);
    return d.additive();
}
