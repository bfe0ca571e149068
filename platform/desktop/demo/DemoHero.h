#pragma once
// The runner of the attract mode: a node standing at the hero's feet with the sheet sprite
// on it, looping the run frames on the road and showing the jump frames while in the air.

#include "engine/scene/Node.h"

namespace engine {
class Animation;
class Sprite;
} // namespace engine

namespace desktop::demo {

class DemoHero : public engine::Node {
  public:
    /// Time in the air of a full jump: the game's 1000 up against 3200 gravity.
    static constexpr float kJumpTime = 0.625f;

    /// The first hero, from its sprite sheet (the magenta box if the sheet is missing).
    static DemoHero* create();

    DemoHero();
    ~DemoHero() override;
    bool init() override;

    /// Hops for `seconds`, rising `height` above the line to a landing `rise` higher (or
    /// lower, when negative). Ignored while a jump is under way; returns whether it started.
    bool jump(float seconds, float rise, float height);
    bool isJumping() const { return _jumping; }
    /// Jumps started since creation.
    int jumpCount() const { return _jumpCount; }
    /// The sprite's box in the parent's space (for picking up coins).
    engine::Rect bodyBox() const;
    /// The sprite on show.
    engine::Sprite* body() const { return _body; }

  private:
    void run();
    void land();

    engine::Sprite* _body = nullptr;          // a child
    engine::Animation* _runFrames = nullptr;  // retained
    engine::Animation* _jumpFrames = nullptr; // retained
    bool _jumping = false;
    int _jumpCount = 0;
};

} // namespace desktop::demo
