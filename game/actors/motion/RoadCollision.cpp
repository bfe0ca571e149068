/*
 * Moves the hero out of the first road that its body or feet touch and reports which of the two
 * met it.
 */
#include "game/actors/motion/RoadCollision.h"

#include "game/actors/motion/HeroBoxes.h"

namespace game {

RoadContact collideWithRoads(MotionPoint& feet, std::span<const RoadGroup> groups) {
    // Both boxes come from the uncorrected feet; returning right after a correction means they are
    // not used once outdated.
    const MotionRect body = roadBodyBox(feet);
    const MotionRect base = roadFeetBox(feet);
    for (const RoadGroup& group : groups) {
        for (const MotionRect& local : group.roads) {
            const MotionRect road{local.x + group.offsetX, local.y + group.offsetY, local.w, local.h};
            if (!group.feetOnly) {
                if (const auto wall = overlapOf(road, body)) {
                    feet.x -= wall->w;
                    return RoadContact::PushedBack;
                }
            }
            if (const auto top = overlapOf(road, base)) {
                // Feet at 85 on a road with its top at 90 overlap it by 5 and are lifted to 90.
                feet.y += top->h;
                return RoadContact::Standing;
            }
        }
    }
    return RoadContact::None;
}

} // namespace game
