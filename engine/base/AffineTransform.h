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

    // The map that applies `first`, then `then` (inline: every node does it every frame).
    static AffineTransform concat(const AffineTransform& t1, const AffineTransform& t2) {
        return {t2.a * t1.a + t2.c * t1.b,           t2.b * t1.a + t2.d * t1.b,
                t2.a * t1.c + t2.c * t1.d,           t2.b * t1.c + t2.d * t1.d,
                t2.a * t1.tx + t2.c * t1.ty + t2.tx, t2.b * t1.tx + t2.d * t1.ty + t2.ty};
    }
    // A translation.
    static AffineTransform translation(float x, float y);

    static const AffineTransform IDENTITY;
};

inline const AffineTransform AffineTransform::IDENTITY{};

} // namespace engine
