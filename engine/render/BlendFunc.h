#pragma once
#include <cstdint>

namespace engine {

// Blend factors as GL numbers, because particle files store them that way.
namespace blend {
constexpr std::uint32_t ZERO = 0;
constexpr std::uint32_t ONE = 1;
constexpr std::uint32_t SRC_COLOR = 0x0300;
constexpr std::uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr std::uint32_t SRC_ALPHA = 0x0302;
constexpr std::uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr std::uint32_t DST_ALPHA = 0x0304;
constexpr std::uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr std::uint32_t DST_COLOR = 0x0306;
constexpr std::uint32_t ONE_MINUS_DST_COLOR = 0x0307;
} // namespace blend

// The three ways our renderers blend a quad onto the frame.
enum class BlendMode {
    Normal,   // straight alpha: src-alpha, one-minus-src-alpha
    AddOne,   // one, one
    AddAlpha, // src-alpha, one
};

// A source/destination factor pair as a file or a node states it.
struct BlendFunc {
    std::uint32_t src = blend::SRC_ALPHA;
    std::uint32_t dst = blend::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }

    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

inline const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ADDITIVE{blend::SRC_ALPHA, blend::ONE};

// The mode a renderer uses for a factor pair; pairs we do not draw fall back to Normal
// (pictures are straight alpha, so one/one-minus-src-alpha also reads as Normal).
BlendMode blendModeFor(const BlendFunc& func);

} // namespace engine
