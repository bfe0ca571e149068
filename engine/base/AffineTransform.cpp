/*
 * Bounds a mapped rectangle, inverts a map and builds translations, each returning a new value and
 * leaving its inputs unchanged.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect AffineTransform::applyToRect(const Rect& r) const {
    // Rotation can make any corner the extreme one: a quarter turn takes (0, 0, 2, 1) to (-1, 0,
    // 1, 2).
    const Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                             apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::invert() const {
    const float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) {
        return IDENTITY;
    }
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset is negated and run through the inverted matrix: scale 2 with tx 6 gives tx -3, as
    // x = x'/2 - 3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform r;
    r.tx = x;
    r.ty = y;
    return r;
}

} // namespace engine
