#pragma once
#include <cstddef>
#include <span>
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
    void clear() { _count = 0; }
    // Appends a ready quad.
    void add(const Quad& quad) { nextSlot() = quad; }
    // Appends the node-space rectangle `local` mapped by `nodeToWorld`, showing `uv` of
    // `texture` (or a solid colour when texture is null).
    void addRect(const AffineTransform& nodeToWorld, const Rect& local, const UvRect& uv,
                 const Color4B& color, const Texture* texture, BlendMode blend);

    // This frame's quads, back to front.
    std::span<const Quad> quads() const { return {_quads.data(), _count}; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }

  private:
    // Slots stay allocated across frames and are overwritten in place: a frame of a few
    // thousand quads then costs no allocation and no clearing.
    Quad& nextSlot() {
        if (_count == _slots) {
            _quads.emplace_back();
            _slots = _quads.size();
        }
        return _quads[_count++];
    }

    std::vector<Quad> _quads;
    std::size_t _count = 0;
    std::size_t _slots = 0; // _quads.size(), kept apart: a division by the quad size otherwise
};

// Inline: every drawn node calls it every frame.
inline void DrawList::addRect(const AffineTransform& m, const Rect& local, const UvRect& uv,
                              const Color4B& color, const Texture* texture, BlendMode blend) {
    // The four corners from one corner and the two mapped edges: fewer multiplies per quad.
    const Vec2 bottomLeft = m.apply(local.origin);
    const Vec2 alongX(m.a * local.size.width, m.b * local.size.width);
    const Vec2 alongY(m.c * local.size.height, m.d * local.size.height);
    const Vec2 bottomRight = bottomLeft + alongX;
    const Vec2 topLeft = bottomLeft + alongY;
    const Vec2 topRight = bottomRight + alongY;
    // Copied before writing: the slot could alias the arguments as far as the compiler knows.
    const UvRect box = uv;
    const Color4B tint = color;
    // Bottom corners show the region's bottom row (v1): the picture is stored top row first.
    Quad& quad = nextSlot();
    quad.v[Quad::BottomLeft] = Vertex{bottomLeft.x, bottomLeft.y, box.u0, box.v1};
    quad.v[Quad::BottomRight] = Vertex{bottomRight.x, bottomRight.y, box.u1, box.v1};
    quad.v[Quad::TopLeft] = Vertex{topLeft.x, topLeft.y, box.u0, box.v0};
    quad.v[Quad::TopRight] = Vertex{topRight.x, topRight.y, box.u1, box.v0};
    quad.color = tint;
    quad.texture = texture;
    quad.blend = blend;
}

} // namespace engine
