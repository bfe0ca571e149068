#pragma once
#include <cmath>

namespace engine {

// A width and height in design units.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    // True when neither side is NaN or infinite.
    bool isFinite() const { return std::isfinite(width) && std::isfinite(height); }

    static const Size ZERO;
};

inline const Size Size::ZERO{0.0f, 0.0f};

} // namespace engine
