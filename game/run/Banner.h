#pragma once
// The picture that slides in from the right with a glow, holds in the middle of the screen,
// then blows up and fades: the bonus title, the win text and the boss's rage warning.

#include <functional>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace game {

/// One banner: its picture, its glow and how long each of its moves lasts, in seconds.
struct BannerStyle {
    const char* picture;
    const char* glow;
    float slide;  // in from beyond the right edge to just left of the middle
    float settle; // back to the middle
    float hold;   // still
    float out;    // blown up and faded; the glow shows
};

// clang-format off
inline constexpr BannerStyle kRageBanner {"game/kuangnu.png",       "game/kuangnu2.png",       0.35f, 0.07f, 0.4f, 0.5f};
inline constexpr BannerStyle kWinBanner  {"game/txtWin.png",        "game/txtWin.png",         0.35f, 0.07f, 0.8f, 0.5f};
inline constexpr BannerStyle kBonusBanner{"game/chaojijiangli.png", "game/chaojijiangli2.png", 0.7f,  0.14f, 1.6f, 1.0f};
// clang-format on

class Banner {
  public:
    /// Where the banner sits on its layer: over the world and the hero, under the display.
    static constexpr int kZ = 5;

    /// Starts the banner on layer. At its end the banner is removed, or, when there is a
    /// follow-up, the follow-up is called with the banner (which then stays, faded out).
    static engine::Sprite* show(engine::Node* layer, const BannerStyle& style,
                                std::function<void(engine::Node*)> followUp = {});
};

} // namespace game
