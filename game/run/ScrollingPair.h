#pragma once
// Scenery that scrolls left without a seam: two copies of one picture side by side, each
// jumping back behind the other once it has left the screen.

#include <utility>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace game {

/// Adds the two copies to parent at z, both at height y with the given anchor: the first at
/// x 0, the second one picture width to its right. They move left at speed units per second.
std::pair<engine::Sprite*, engine::Sprite*> addScrollingPair(engine::Node* parent, const char* picture, int z,
                                                             engine::Vec2 anchor, float y, float speed);

} // namespace game
