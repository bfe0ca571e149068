/*
 * Creates a sprite from a path, positions it and hands it to the parent; if creation fails, the
 * parent stays untouched.
 */
#include "game/screens/AddSprite.h"

#include "engine/scene/Sprite.h"

namespace game {

engine::Sprite* addSprite(engine::Node* parent, const char* path, const engine::Vec2& at, int z) {
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace game
