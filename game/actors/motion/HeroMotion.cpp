/*
 * Steps the hero through one frame: gravity and velocity propose a position, collideWithRoads
 * corrects it, and the contact it reports decides whether the hero lands. Nothing is kept here
 * between calls; stepHeroMotion returns a new motion, while pressJump changes the one it is given.
 */
#include "game/actors/motion/HeroMotion.h"

#include <algorithm>

namespace game {

MotionStep stepHeroMotion(const HeroMotion& hero, double dt, std::span<const RoadGroup> roads, bool duckHeld,
                          double homeX) {
    dt = std::min(dt, kLongestFrame);
    MotionStep step{hero, RoadContact::None};
    HeroMotion& next = step.hero;
    next.velocity.y -= dt * kGravity;
    next.position.x += dt * next.velocity.x;
    // Only the distance is capped, while the speed goes on growing: at -1200 and a dt of 1/60 the
    // fall of 20 becomes 15.
    next.position.y += std::max(dt * next.velocity.y, -kFallCapPerFrame);
    step.contact = collideWithRoads(next.position, roads);
    // Tests the state from before the landing, so a hero landing now starts walking back next
    // frame. From 249 it steps to 251, then settles on 250.
    if (onItsFeet(hero.state))
        next.position.x = next.position.x < homeX ? next.position.x + kWalkBackPerFrame : homeX;
    if (step.contact == RoadContact::Standing) {
        next.velocity = {0, 0};
        next.state = stateOnLanding(hero.state, duckHeld);
    }
    return step;
}

HeroState stateOnLanding(HeroState state, bool duckHeld) {
    switch (state) {
    case HeroState::Jumping:
    case HeroState::DoubleJumping:
        return HeroState::Running;
    case HeroState::Running:
    case HeroState::Ducking:
        return duckHeld ? HeroState::Ducking : HeroState::Running;
    }
    return state;
}

bool outOfPlay(MotionPoint feet) {
    return feet.x < kPushedOffX || feet.y < kFallenOffY;
}

JumpKind pressJump(HeroMotion& hero) {
    JumpKind kind = JumpKind::None;
    if (onItsFeet(hero.state))
        kind = JumpKind::First;
    else if (hero.state == HeroState::Jumping)
        kind = JumpKind::Double;
    if (kind == JumpKind::None)
        return kind;
    hero.velocity = {0, kJumpSpeed};
    hero.state = kind == JumpKind::First ? HeroState::Jumping : HeroState::DoubleJumping;
    return kind;
}

} // namespace game
