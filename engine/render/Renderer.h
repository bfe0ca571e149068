#pragma once

namespace engine {

class DrawList;

// Turns a frame's draw list into pixels; hosts provide the real ones.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // Draws one frame's quads, in order, onto a cleared frame.
    virtual void render(const DrawList& list) = 0;
};

} // namespace engine
