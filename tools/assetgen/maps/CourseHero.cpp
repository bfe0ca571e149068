#include "maps/CourseHero.h"

#include "game/actors/motion/HeroBoxes.h"

namespace maps {

// The hero's road boxes span less than a course column from the feet's left edge, so the roads
// starting near there are all those the road test can meet. The validator's hero never moves
// sideways before the test (a jump sets no sideways speed), so where it stands is where it is
// tested.
static_assert(game::roadBodyBox({0, 0}).right() - game::roadFeetBox({0, 0}).x <= kTile);

game::RoadContact stepHero(Hero& hero, const Course& course, double scroll, double dt) {
    const double left = game::roadFeetBox(hero.motion.position).x + scroll;
    const game::RoadGroup roads{course.roadsStartingNear(left), -scroll};
    const game::MotionStep step = game::stepHeroMotion(hero.motion, dt, {&roads, 1}, hero.duckHeld);
    hero.motion = step.hero;
    hero.grounded = step.contact == game::RoadContact::Standing;
    return step.contact;
}

} // namespace maps
