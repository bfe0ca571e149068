#pragma once
// Pieces laid end to end as the run lays them, with everything the hero can touch turned into
// boxes in one coordinate system ("course x": 0 at the first piece's left edge) and sorted into
// 40-unit buckets so that a frame only looks at what is near the hero.
#include "game/actors/motion/MotionGeometry.h"
#include "maps/PieceDesign.h"

#include <array>
#include <vector>

namespace maps {

inline constexpr double kMissileWidth = 100; // the missile picture is at most this big
inline constexpr double kMissileHeight = 44;

// Whether two closed boxes overlap or touch.
bool touches(const Box& a, const Box& b);

struct CourseRoad {
    Box box;
    int order = 0; // the game tests slot 1's roads, then slot 2's, each in file order
};

struct Hazard {
    int id = 0;
    Box box; // obstacle box in course coordinates (the whole sweep of a moving one)
    bool points = false;
    std::array<double, 6> pts{}; // lightning: three points (x, y) that hurt
    double x = 0;                // the object's own x, for messages
};

struct Missile {
    double markX = 0; // course x of the mark: the missile fires when it reaches the screen's left edge
    double y = 0;     // flight height (the mark's y + 30)
};

struct Animal {
    int id = 0;
    Box box;
};

struct Course {
    std::vector<CourseRoad> roads;
    std::vector<Hazard> hazards;
    std::vector<Missile> missiles;
    std::vector<Animal> animals;
    std::vector<std::array<bool, kRows>> coinColumns; // per 40-unit column, row 0 on top
    double length = 0;                                // where the laid pieces end

    // Indices of roads / hazards / animals whose boxes reach into a course column.
    std::vector<std::vector<int>> roadsAt, hazardsAt, animalsAt;
    // Per course column, the roads reaching into it or the next one, as rectangles in the
    // game's test order: all the roads a box at most a column wide starting there can touch.
    std::vector<std::vector<game::MotionRect>> roadsFrom;

    const std::vector<game::MotionRect>& roadsStartingNear(double x) const;
    const std::vector<int>& hazardsNear(double x) const;
    const std::vector<int>& animalsNear(double x) const;
};

// Lays pieces end to end, after a lead-in of flat ground at the join height (where the hero
// arrives from the previous map) and followed by a flat tail (the next map's start).
// `margin` grows every hazard box on all sides, so a found way keeps room for human timing.
Course layCourse(const std::vector<const PieceDesign*>& pieces, double margin);

inline constexpr double kLeadIn = 400;

} // namespace maps
