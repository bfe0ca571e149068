#pragma once
// Where the things of a run touch the hero, in world space. The run's hit tests and the built-in
// player's look-ahead both read them here, so the player sees exactly what can hurt or feed it.

#include <array>
#include <optional>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

namespace game {

class Seater;
class Szhangai;

// Things whose box begins outside this band of world x are not tested: the rest of the two
// pieces' lists lies off screen.
bool inTestedBand(float left);

// The part of an obstacle that hurts: a narrow upright box, or for lightning three points on its
// long axis (they follow its rotation, so a turned bolt blocks a slant).
struct RockHitShape {
    float left = 0.0f; // judged against the tested band
    bool points = false;
    engine::Rect box;
    std::array<engine::Vec2, 3> bolt;
};

// Null for an obstacle without a picture or not in a piece.
std::optional<RockHitShape> rockHitShape(const Szhangai& rock);
// The box that eats an animal or pickup, centred on it; null without a picture or a piece.
std::optional<engine::Rect> eaterHitBox(const Seater& eater);
// A missile's box, from its position and size on the run layer.
engine::Rect feiDanHitBox(const engine::Node& missile);
// A boss bullet's box, centred on it, from its place in the world and its size.
engine::Rect bossBulletHitBox(const engine::Node& bullet);
// The same for a bullet of that picture size at a point of the world.
engine::Rect bossBulletHitBox(engine::Vec2 at, engine::Size picture);
// The seed of an opened ammunition crate: its whole picture, centred on it in the world.
engine::Rect seedHitBox(const engine::Node& seed);

} // namespace game
