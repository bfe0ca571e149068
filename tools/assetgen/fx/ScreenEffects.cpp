// Effects over whole screens: menu snow and result fireworks.
#include "fx/ParticleEffects.h"

ParticleDescription makeMenuSnow() {
    // Emitted along the top edge (placed at 400, 480) across the full 800-unit width, falling
    // slowly enough to cross the 480-unit screen in about eight seconds.
    ParticleDescription d("particle_snow.png");
    d.set("maxParticles", 130).set("duration", -1).set("emissionRate", 14);
    d.set("sourcePositionVariancex", 420).set("sourcePositionVariancey", 0);
    d.vary("angle", 270, 12).vary("speed", 62, 18).set("gravityx", 6).set("gravityy", -4);
    d.vary("tangentialAcceleration", 0, 8);
    d.vary("particleLifespan", 8.5, 1.5);
    d.vary("startParticleSize", 14, 7).vary("finishParticleSize", 11, 6);
    d.vary("rotationStart", 0, 180).vary("rotationEnd", 120, 180);
    d.color("startColor", 1.0, 1.0, 1.0, 0.95);
    d.color("finishColor", 0.92, 0.96, 1.0, 0.55);
    return d;
}

ParticleDescription makeWinFirework() {
    // One shell bursting; a new one goes up every second at a random place, so each is a
    // single short burst of many colours that falls and fades within about 1.5 s.
    ParticleDescription d("particle_star.png");
    d.set("maxParticles", 70).set("duration", 0.1).set("emissionRate", 700);
    d.vary("angle", 90, 180).vary("speed", 190, 35).set("gravityy", -140);
    d.vary("particleLifespan", 1.2, 0.3);
    d.vary("startParticleSize", 20, 6).vary("finishParticleSize", 4, 2);
    d.vary("rotationStart", 0, 180).vary("rotationEnd", 0, 360);
    // Strong variance on green and blue over full red gives reds, golds, pinks and violets.
    d.color("startColor", 1.0, 0.5, 0.5, 1.0).colorVariance("startColor", 0.0, 0.5, 0.5, 0.0);
    d.color("finishColor", 1.0, 0.8, 0.3, 0.0).colorVariance("finishColor", 0.0, 0.2, 0.3, 0.0);
    return d.additive();
}
