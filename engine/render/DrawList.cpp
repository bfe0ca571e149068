#include "engine/render/DrawList.h"

namespace engine {

void DrawList::addRect(const AffineTransform& m, const Rect& local, const UvRect& uv,
                       const Color4B& color, const Texture* texture, BlendMode blend) {
    Quad quad;
    const Vec2 corners[4] = {{local.getMinX(), local.getMinY()},
                             {local.getMaxX(), local.getMinY()},
                             {local.getMinX(), local.getMaxY()},
                             {local.getMaxX(), local.getMaxY()}};
    // Bottom corners show the region's bottom row (v1): the picture is stored top row first.
    const float us[4] = {uv.u0, uv.u1, uv.u0, uv.u1};
    const float vs[4] = {uv.v1, uv.v1, uv.v0, uv.v0};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(corners[i]);
        quad.v[i] = Vertex{p.x, p.y, us[i], vs[i]};
    }
    quad.color = color;
    quad.texture = texture;
    quad.blend = blend;
    _quads.push_back(quad);
}

}  // namespace engine
