#pragma once
// The named poses of the hero frames, shared by the run sheets, the car seats and the garage.
#include "run/HeroLook.h"

namespace heroposes {
HeroPose run(int frame);  // frames 1..3 of the run cycle
HeroPose jump(int frame); // 1 take-off, 2 rising tuck, 3 falling
HeroPose duck();          // the low slide under obstacles
HeroPose stand();         // garage portrait
HeroPose seated();        // sitting in a car, hands forward on the wheel
} // namespace heroposes
