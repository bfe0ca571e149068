#pragma once
// What the hero is doing, with the numbers the hero keeps in its state field.

namespace game {

enum class HeroState : int {
    Running = 1,
    Jumping = 2, // in the air after the first jump, or dashing
    DoubleJumping = 3,
    Ducking = 4,
};

// A running or ducking hero is held at the home x and may start a first jump.
constexpr bool onItsFeet(HeroState state) {
    return state == HeroState::Running || state == HeroState::Ducking;
}

} // namespace game
