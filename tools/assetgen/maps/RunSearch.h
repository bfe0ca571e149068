#pragma once
// Looks for a way through a laid course by trying the player's inputs frame by frame (jump,
// double jump, holding and releasing the duck area) and stepping the hero's own motion rules.
// Equal hero states are merged, keeping the one that collected most, so the search also finds
// what good play picks up on the way.
#include "maps/CourseModel.h"

#include <array>
#include <string>
#include <vector>

namespace maps {

struct RunOptions {
    bool doubleJump = true; // false: the opening maps must be run with single jumps only
    int airPressEvery = 4;  // presses in the air are tried every few frames, not every one
    bool collect = true;    // also track pickups (off for plain reachability runs)
};

struct RunResult {
    bool passed = false;
    double reached = 0;  // furthest course x a surviving hero reached
    std::string blocker; // what stopped the last heroes, when none got through
    int coins = 0;       // collected on the best way through
    std::array<int, 25> animals{};
    std::vector<bool> coinReached;   // per course column x 12 + row: some way touches it
    std::vector<bool> animalReached; // per course animal
    int frames = 0;
};

RunResult searchRun(const Course& course, const RunOptions& options);

// Where a course x lies: "piece 2 at x 640" (the lead-in counts as before piece 1).
std::string describeCourseX(double x);

} // namespace maps
