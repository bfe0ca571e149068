#pragma once
// The coordinate space the game is laid out in, whatever the window or screen: origin at the
// lower left, y up. The view stretches it over the output without keeping the aspect ratio.

namespace engine {

constexpr float kDesignWidth = 800.0f;
constexpr float kDesignHeight = 480.0f;

} // namespace engine
