#pragma once
#include <cstddef>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/render/Quad.h"

namespace engine {

// The quads of one frame in drawing order (back to front), built by visiting the scene.
class DrawList {
public:
    // Texture coordinates of a picture region: (u0, v0) its top-left, (u1, v1) its bottom-right.
    struct UvRect {
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    };

    // Forgets every quad (keeps the memory for the next frame).
    void clear() { _quads.clear(); }
    // Appends a ready quad.
    void add(const Quad& quad) { _quads.push_back(quad); }
    // Appends the node-space rectangle `local` mapped by `nodeToWorld`, showing `uv` of
    // `texture` (or a solid colour when texture is null).
    void addRect(const AffineTransform& nodeToWorld, const Rect& local, const UvRect& uv,
                 const Color4B& color, const Texture* texture, BlendMode blend);

    const std::vector<Quad>& quads() const { return _quads; }
    std::size_t size() const { return _quads.size(); }
    bool empty() const { return _quads.empty(); }

private:
    std::vector<Quad> _quads;
};

}  // namespace engine
