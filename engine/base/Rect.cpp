/*
 * Border-inclusive tests and the union of rectangles, all worked out from their minimum and
 * maximum edges.
 */
#include "engine/base/Rect.h"

#include <algorithm>

namespace engine {

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    // Only a strict gap on some axis separates them: spans 0..10 and 10..20 touch and count as
    // intersecting.
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

// A zero-sized rectangle still contributes its origin.
Rect Rect::unionWithRect(const Rect& o) const {
    const float minX = std::min(getMinX(), o.getMinX());
    const float minY = std::min(getMinY(), o.getMinY());
    const float maxX = std::max(getMaxX(), o.getMaxX());
    const float maxY = std::max(getMaxY(), o.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine
