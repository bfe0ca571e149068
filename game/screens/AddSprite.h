#pragma once
// The one line every screen repeats most: a picture placed on a parent.

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace game {

/// The picture at path, placed at `at` in parent at z; null only when no sprite could be made.
engine::Sprite* addSprite(engine::Node* parent, const char* path, const engine::Vec2& at, int z = 0);

} // namespace game
