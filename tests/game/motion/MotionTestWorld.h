#pragma once
// A few roads to move the hero over, and a way to step it as the run does.
#include "game/actors/motion/HeroMotion.h"

#include <initializer_list>
#include <vector>

namespace motiontest {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr double kGroundTop = 80;

// One map piece's roads, laid at an offset in the run layer's coordinates.
struct Piece {
    std::vector<game::MotionRect> roads;
    double offsetX = 0;

    Piece(std::initializer_list<game::MotionRect> rects, double x = 0) : roads(rects), offsetX(x) {}
    game::RoadGroup group() const { return {roads, offsetX, 0}; }
};

inline Piece flatGround() {
    return Piece{{{0, 0, 2000, kGroundTop}}};
}

inline game::HeroMotion heroAt(double x, double y, game::HeroState state, double vy = 0) {
    return {{x, y}, {0, vy}, state};
}

// Steps the hero over one piece and returns what the road test found.
inline game::RoadContact step(game::HeroMotion& hero, const Piece& piece, double dt = kFrame,
                              bool duckHeld = false) {
    const game::RoadGroup group = piece.group();
    const game::MotionStep next = game::stepHeroMotion(hero, dt, {&group, 1}, duckHeld);
    hero = next.hero;
    return next.contact;
}

} // namespace motiontest
