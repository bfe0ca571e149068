/*
 * Plain colour values in byte and float form. Every channel starts at its full value, so a
 * default-constructed colour is opaque white. A byte tint gains an alpha through a Color4B
 * constructor, and a float colour becomes bytes through toColor4B().
 */
#pragma once
#include <cstdint>

namespace engine {

// An RGB tint, 0..255 per channel.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, GRAY;
};

// A colour with alpha, 0..255 per channel.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // Has to be spelled out, because the constructors below suppress the implicit default one.
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t rr, std::uint8_t gg, std::uint8_t bb, std::uint8_t aa)
        : r(rr), g(gg), b(bb), a(aa) {}
    constexpr Color4B(const Color3B& c, std::uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}

    // Alpha counts too, so TRANSPARENT differs from a white with zero alpha.
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4B WHITE, BLACK, MAGENTA, TRANSPARENT;
};

// A colour with alpha, 0..1 per channel (particle files store colours this way).
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    // Converts to bytes, clamping each channel to 0..1 (NaN becomes 0).
    Color4B toColor4B() const;

    static const Color4F WHITE, BLACK;
};

// The constants are defined out here because each struct is still incomplete inside its own body;
// inline lets many source files include them without duplicate definitions.
inline const Color3B Color3B::WHITE{255, 255, 255};
inline const Color3B Color3B::BLACK{0, 0, 0};
inline const Color3B Color3B::RED{255, 0, 0};
inline const Color3B Color3B::GREEN{0, 255, 0};
inline const Color3B Color3B::BLUE{0, 0, 255};
inline const Color3B Color3B::YELLOW{255, 255, 0};
inline const Color3B Color3B::MAGENTA{255, 0, 255};
inline const Color3B Color3B::GRAY{166, 166, 166};
inline const Color4B Color4B::WHITE{255, 255, 255, 255};
inline const Color4B Color4B::BLACK{0, 0, 0, 255};
inline const Color4B Color4B::MAGENTA{255, 0, 255, 255};
inline const Color4B Color4B::TRANSPARENT{0, 0, 0, 0};
inline const Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace engine
