#pragma once
// The three heroes' colours and the pose a hero picture is drawn in.
#include "common/Canvas.h"

// Colours of one hero; the same look is used by its run frames, its seat in a car, its wingman
// and its garage portrait, so a player recognises the hero everywhere.
struct HeroLook {
    int id = 1;
    Rgba skin, hair, top, topTrim, bottom, shoe, accent;
    double build = 1.0; // shoulder and limb thickness; hero 3 is the sturdy one
};

// Returns the look of hero 1, 2 or 3 (anything else draws as hero 3, as the game does).
HeroLook heroLook(int heroId);

// Joint angles in degrees. Leg and arm angles are measured from straight down, positive forward
// (towards the right, where the hero runs); a knee bend turns the shin back, an elbow bend turns
// the forearm forward and up.
struct HeroPose {
    double lean = 6;    // the upper body's tilt forward about the hip
    double hipX = 0;    // hip offset from the feet's origin
    double hipDrop = 0; // how far the hip sits below its standing height
    double frontHip = 0, frontKnee = 0;
    double backHip = 0, backKnee = 0;
    double frontShoulder = 10, frontElbow = 30;
    double backShoulder = -10, backElbow = 30;
    double headTilt = 0; // extra head turn, positive looks down-forward
    double eyeLid = 0;   // 0 open, 1 closed
    bool mouthOpen = false;
    bool legs = true;    // false when the hero sits in a car and the body hides the legs
    double hairFlow = 0; // 0..1: how far hair and scarf stream back (speed)
};
