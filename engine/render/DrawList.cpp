#include "engine/render/DrawList.h"

namespace engine {

void DrawList::addRect(const AffineTransform& m, const Rect& local, const UvRect& uv,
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

}  // namespace engine
