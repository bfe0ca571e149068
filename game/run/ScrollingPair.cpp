/*
 * Puts two copies of a picture next to each other and gives them endless move loops half a cycle
 * apart, so one covers the view while the other leaves it or comes back.
 */
#include "game/run/ScrollingPair.h"

#include "engine/action/MoveTo.h"
#include "engine/action/Place.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"

namespace game {

std::pair<engine::Sprite*, engine::Sprite*> addScrollingPair(engine::Node* parent, const char* picture, int z,
                                                             engine::Vec2 anchor, float y, float speed) {
    engine::Sprite* a = engine::Sprite::create(picture);
    engine::Sprite* b = engine::Sprite::create(picture);
    const float w = a->getContentSize().width;
    // Seconds to travel one picture width: 800 units at speed 100 take 8. The speed must be above
    // zero.
    const float d = w / speed;
    for (engine::Sprite* copy : {a, b}) {
        copy->setAnchorPoint(anchor);
        parent->addChild(copy, z);
    }
    // The start positions matter to the loops, since MoveTo sets off from wherever the node is.
    a->setPosition(0.0f, y);
    b->setPosition(w, y);
    // With a width of 800, a runs from 0 to -800, jumps to 800 and returns to 0, while b runs from
    // 800 through 0 to -800 and jumps back. Place takes no time, so both loops last 2 * d and stay
    // in step.
    a->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(d, engine::Vec2(-w, y)), engine::Place::create(engine::Vec2(w, y)),
        engine::MoveTo::create(d, engine::Vec2(0.0f, y)))));
    b->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(d, engine::Vec2(0.0f, y)), engine::MoveTo::create(d, engine::Vec2(-w, y)),
        engine::Place::create(engine::Vec2(w, y)))));
    return {a, b};
}

} // namespace game
