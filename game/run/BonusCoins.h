#pragma once
// The bonus stage's coin maps and where the hero's pickup looks in them. The run's pickup and the
// built-in player's look-ahead both read them here, so the player gathers by the run's own rule.

#include <vector>

#include "engine/base/Vec2.h"
#include "game/actors/motion/MotionGeometry.h"

namespace engine {
class Node;
class TMXLayer;
class TMXTiledMap;
} // namespace engine

namespace game {

inline constexpr int kBonusCoinMapTag = 9;
// Coin maps run at the bonus road's speed.
inline constexpr float kBonusCoinMapSpeed = 350.0f;

// A coin column of one coin map: the map, its coin layer, the column and the looked-up point
// in the map's space.
struct BonusCoinColumn {
    engine::TMXTiledMap* map = nullptr;
    engine::TMXLayer* coins = nullptr;
    int column = -1;
    engine::Vec2 inMap;
};

// The live coin maps of the stage's scenery that have a coin layer, oldest first: each newer one
// lies further right.
std::vector<engine::TMXTiledMap*> bonusCoinMaps(const engine::Node* scenery);

// The coin column under a world point in the oldest live coin map that still lies under it.
// Coin maps cross the whole screen before they go, so the map the hero has just left lives on
// for a moment beside the one it runs over.
BonusCoinColumn bonusCoinColumnAt(const engine::Node* scenery, const engine::Vec2& world);

// The box that takes a coin around the pickup point in a coin map's space: the stage has no
// car, so the box is the one on foot whatever the hero rides.
MotionRect bonusCoinBox(MotionPoint pickupInMap, bool ducking);

} // namespace game
