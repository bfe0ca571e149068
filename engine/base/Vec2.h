/*
 * A two-float value type with the arithmetic that positions and offsets need. The plain operators
 * return new vectors, while the compound ones change the vector in place and return it for
 * chaining. Distance is built from subtraction and length.
 */
#pragma once
#include <cmath>

namespace engine {

// A point or offset in design units (y up).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Zero is not checked for: under IEEE floats it gives infinities or NaN, which isFinite()
    // reports.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison without tolerance: values that differ by a rounding error are unequal, and
    // a NaN coordinate equals nothing, itself included.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }

    // Euclidean length.
    float length() const { return std::sqrt(x * x + y * y); }
    // Distance to another point.
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Dot product.
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // True when neither coordinate is NaN or infinite.
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    static const Vec2 ZERO;
};

// Lets the scalar stand on the left, which a member operator cannot offer.
inline constexpr Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}
inline const Vec2 Vec2::ZERO{0.0f, 0.0f};

} // namespace engine
