/*
 * Supplies the fixed poses that HeroPainter turns into figures, as hand-set joint angles. Each
 * function starts from HeroPose's defaults and overrides only what differs, so changing a default
 * shifts the poses that leave it unset.
 */
#include "run/HeroPoses.h"

namespace heroposes {

HeroPose run(int frame) {
    HeroPose p;
    p.lean = 10;
    p.hairFlow = 0.6;
    switch (frame) {
    case 1: // front foot reaching, back foot pushing off
        p.frontHip = 38;
        p.frontKnee = 15;
        p.backHip = -38;
        p.backKnee = 55;
        p.frontShoulder = -45;
        p.frontElbow = 70;
        p.backShoulder = 50;
        p.backElbow = 60;
        // Spread legs reach less far down, so the hip sinks to follow: the front ankle ends about
        // 3.9 above the origin instead of 5.4.
        p.hipDrop = 1.5;
        break;
    case 2: // legs passing under the body, the highest point
        p.frontHip = 10;
        p.frontKnee = 75;
        p.backHip = -8;
        p.backKnee = 20;
        p.frontShoulder = 5;
        p.frontElbow = 75;
        p.backShoulder = -5;
        p.backElbow = 70;
        p.hipDrop = -1.5;
        break;
    // Mirrors frame 1 with the legs' roles swapped; any frame number other than 1 or 2 lands here.
    default: // the other foot reaching
        p.frontHip = -35;
        p.frontKnee = 60;
        p.backHip = 36;
        p.backKnee = 15;
        p.frontShoulder = 50;
        p.frontElbow = 60;
        p.backShoulder = -45;
        p.backElbow = 70;
        p.hipDrop = 1.5;
        break;
    }
    return p;
}

HeroPose jump(int frame) {
    HeroPose p;
    p.mouthOpen = true;
    p.hairFlow = 0.4;
    switch (frame) {
    case 1: // crouched spring off the ground
        p.lean = 18;
        // Matches the bent knees: the legs now reach only about 17 units down, and with the hip at
        // -19 the ankles stay near standing height.
        p.hipDrop = 6;
        p.frontHip = 45;
        p.frontKnee = 85;
        p.backHip = 20;
        p.backKnee = 80;
        p.frontShoulder = -55;
        p.frontElbow = 30;
        p.backShoulder = -40;
        p.backElbow = 30;
        p.mouthOpen = false;
        break;
    case 2: // knees tucked, arms up
        p.lean = 4;
        p.hipDrop = -4;
        p.frontHip = 70;
        p.frontKnee = 110;
        p.backHip = 30;
        p.backKnee = 100;
        p.frontShoulder = 75;
        p.frontElbow = 45;
        p.backShoulder = 165;
        p.backElbow = 15;
        break;
    default: // legs reaching down for the landing, arms out
        p.lean = 2;
        p.hipDrop = -2;
        p.frontHip = 22;
        p.frontKnee = 25;
        p.backHip = -20;
        p.backKnee = 35;
        p.frontShoulder = 60;
        p.frontElbow = 35;
        p.backShoulder = -70;
        p.backElbow = 25;
        p.hairFlow = 0.0;
        break;
    }
    return p;
}

HeroPose duck() {
    // A low forward crouch: knees folded under, the body bent over them, eyes still ahead.
    HeroPose p;
    p.lean = 56;
    // A lean of 56 throws the head about 30 units ahead of the hip; moving the hip back keeps the
    // figure roughly over its origin.
    p.hipX = -17;
    p.hipDrop = 12;
    p.frontHip = 62;
    p.frontKnee = 112;
    p.backHip = -30;
    p.backKnee = 60;
    p.frontShoulder = 35;
    p.frontElbow = 70;
    p.backShoulder = -40;
    p.backElbow = 20;
    // Undoes part of the lean, leaving the face turned 26 degrees down.
    p.headTilt = -30;
    p.hairFlow = 1.0;
    return p;
}

HeroPose stand() {
    HeroPose p;
    p.lean = 2;
    p.frontHip = 8;
    p.frontKnee = 6;
    p.backHip = -8;
    p.backKnee = 4;
    p.frontShoulder = 14;
    p.frontElbow = 22;
    p.backShoulder = -14;
    p.backElbow = 18;
    return p;
}

HeroPose seated() {
    HeroPose p;
    p.lean = 8;
    // Hip and knee angles can stay unset because the painter skips the legs.
    p.legs = false;
    p.frontShoulder = 70;
    p.frontElbow = 10;
    p.backShoulder = 60;
    p.backElbow = 15;
    p.hairFlow = 0.8;
    return p;
}

} // namespace heroposes
