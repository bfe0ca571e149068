#include "maps/CourseHero.h"

#include "game/actors/motion/HeroBoxes.h"

#include <algorithm>
#include <array>

namespace maps {
namespace {

// Roads near the feet's left edge and the body's right edge, in the game's test order, moved to
// screen coordinates; a handful at most.
struct NearRoads {
    std::array<int, 16> index;
    std::array<game::MotionRect, 16> onScreen;
    int count = 0;
};

void gatherRoads(const Course& course, double scroll, const game::MotionPoint& feet, NearRoads& near) {
    const double probes[] = {game::roadFeetBox(feet).x + scroll, game::roadBodyBox(feet).right() + scroll};
    for (double probe : probes)
        for (int i : course.roadsNear(probe))
            if (near.count < int(near.index.size()) &&
                std::find(near.index.begin(), near.index.begin() + near.count, i) ==
                    near.index.begin() + near.count)
                near.index[near.count++] = i;
    std::sort(near.index.begin(), near.index.begin() + near.count);
    for (int k = 0; k < near.count; ++k) {
        const Box& road = course.roads[near.index[k]].box;
        near.onScreen[k] = {road.x - scroll, road.y, road.w, road.h};
    }
}

} // namespace

game::RoadContact stepHero(Hero& hero, const Course& course, double scroll, double dt) {
    // Roads are gathered around where the hero may end up: at most a frame's fall below and its
    // x, which gravity does not change.
    NearRoads near;
    gatherRoads(course, scroll, hero.motion.position, near);
    const game::RoadGroup group{std::span<const game::MotionRect>(near.onScreen.data(), size_t(near.count))};
    const game::MotionStep step = game::stepHeroMotion(hero.motion, dt, {&group, 1}, hero.duckHeld);
    hero.motion = step.hero;
    hero.grounded = step.contact == game::RoadContact::Standing;
    return step.contact;
}

Box courseBox(const game::MotionRect& onScreen, double scroll) {
    return {onScreen.x + scroll, onScreen.y, onScreen.w, onScreen.h};
}

} // namespace maps
