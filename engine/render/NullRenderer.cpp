/*
 * Tallies each list by its size; an empty one still counts as a frame.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void NullRenderer::render(const DrawList& list) {
    ++_frames;
    _lastQuads = list.size();
    _totalQuads += list.size();
}

} // namespace engine
