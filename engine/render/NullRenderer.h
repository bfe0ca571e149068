#pragma once
#include <cstddef>

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing; counts what it was given so tests can see that frames were drawn.
class NullRenderer : public Renderer {
  public:
    void render(const DrawList& list) override;

    // Frames rendered so far.
    std::size_t frameCount() const { return _frames; }
    // Quads over all frames so far.
    std::size_t totalQuadCount() const { return _totalQuads; }
    // Quads of the last frame.
    std::size_t lastQuadCount() const { return _lastQuads; }

  private:
    std::size_t _frames = 0;
    std::size_t _totalQuads = 0;
    std::size_t _lastQuads = 0;
};

} // namespace engine
