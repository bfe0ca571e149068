#pragma once
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    // Maps a point.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Axis-aligned bounds of a mapped rectangle.
    Rect applyToRect(const Rect& r) const;
    // The inverse map; a singular map (zero scale) inverts to identity so callers stay finite.
    AffineTransform invert() const;

    // The map that applies `first`, then `then`.
    static AffineTransform concat(const AffineTransform& first, const AffineTransform& then);
    // A translation.
    static AffineTransform translation(float x, float y);

    static const AffineTransform IDENTITY;
};

inline const AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
