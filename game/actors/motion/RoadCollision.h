#pragma once
// The road test: corrects the position proposed for a frame against the roads of the live map
// pieces. The first road that touches the hero decides the frame: one that meets the body pushes
// the hero back by the overlap's width, else one that meets the feet lifts them by its height.
#include "game/actors/motion/MotionGeometry.h"

#include <span>

namespace game {

// What the road test found; the numbers are the ones the run's road test reports.
enum class RoadContact : int {
    None = 0,
    PushedBack = 1, // a wall met the body
    Standing = 2,   // the feet are on a road top
};

// The roads of one map piece in the piece's own coordinates, in the piece's order, and where
// the piece's origin lies in the hero's coordinates (it moves as the world scrolls).
struct RoadGroup {
    std::span<const MotionRect> roads;
    double offsetX = 0;
    double offsetY = 0;
    bool feetOnly = false; // only the feet are tested: the bonus stage's road never pushes back
};

// The bonus stage's road: one block across the screen with its top at 90.
inline constexpr MotionRect kBonusGround{0, -100, 800, 190};
inline constexpr RoadGroup kBonusRoad{std::span<const MotionRect>(&kBonusGround, 1), 0, 0, true};

// Tests `feet` against every group in order (the piece in slot 1 first, then slot 2) and moves
// it out of the first road it touches.
RoadContact collideWithRoads(MotionPoint& feet, std::span<const RoadGroup> groups);

} // namespace game
