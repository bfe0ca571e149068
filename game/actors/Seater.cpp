/*
 * Makes the animals and pickups of a map piece from a table searched by kind. createFromMap reads
 * the map object and checks its id, createTun fills in the fields and has createBody add the
 * picture, and only then is the node placed and set moving. Picture, energy, motion and power come
 * from the kind's row, while the touch box and the effect size follow from the id alone.
 */
#include "game/actors/Seater.h"

#include <array>

#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/actors/MapObject.h"

namespace game {

namespace {

using Motion = Seater::Motion;
using Power = Seater::Power;

struct EaterKind {
    int id;
    const char* picture;
    float energy;
    Motion motion;
    Power power;
};

// The ids jump from 15 to 23, so rows are found by comparing ids, not by position.
constexpr std::array<EaterKind, 11> kEaters{{
    {7, "map/panda-1.png", 3, Motion::BOB, Power::NONE},
    {8, "map/cat-1.png", 1, Motion::BOB, Power::NONE},
    {9, "map/bear-1.png", 2, Motion::BOB, Power::NONE},
    {10, "map/rabbit-1.png", 2, Motion::BOB, Power::NONE},
    {11, "map/chicken-1.png", 1, Motion::BOB, Power::NONE},
    {12, "map/lama.png", 3, Motion::WOBBLE, Power::NONE},
    {13, "map/pig.png", 5, Motion::WOBBLE, Power::NONE},
    {14, "map/cat.png", 3, Motion::WOBBLE, Power::NONE},
    {15, "map/panda.png", 5, Motion::WOBBLE, Power::NONE},
    {23, "map/mag.png", 1, Motion::BOB, Power::MAGNET},
    {24, "map/rush.png", 1, Motion::BOB, Power::RUSH},
}};

// Kinds from this one up are the big ones: a smaller box and the big pickup effect.
constexpr int kFirstBigKind = 12;

const EaterKind* findKind(int id) {
    for (const EaterKind& kind : kEaters)
        if (kind.id == id)
            return &kind;
    // Callers must handle null, which stands for a kind without a row.
    return nullptr;
}

} // namespace

Seater* Seater::create() {
    return engine::createAutoreleased<Seater>();
}

Seater* Seater::createTun(int kind, int slot) {
    Seater* eater = create();
    if (eater == nullptr)
        return nullptr;
    eater->_type = kind;
    eater->_mapTag = slot;
    eater->setTag(kind);
    if (const EaterKind* row = findKind(kind))
        eater->_addNengLiang = row->energy;
    // Comes after `_type` is set, because createBody picks the picture by it.
    eater->createBody();
    return eater;
}

Seater* Seater::createFromMap(const engine::ValueMap& object, int slot) {
    const MapObject read = MapObject::read(object);
    // Has to come before `_sprite` is used below, since createBody adds no picture for an unknown
    // kind.
    if (!isEaterKind(read.id))
        return nullptr;
    Seater* eater = createTun(read.id, slot);
    if (eater == nullptr)
        return nullptr;
    // The anchor goes on the picture, not the node, so that point of the picture lies on the
    // node's origin: (0.5, 0) stands it with its bottom centre at `read.at`. The wobble turns the
    // node about the same point.
    eater->_sprite->setAnchorPoint(read.align);
    eater->setPosition(read.at);
    // Started after placement, as the bob moves relative to where the node stands.
    eater->runMotion();
    return eater;
}

bool Seater::isEaterKind(int kind) {
    return findKind(kind) != nullptr;
}

Seater::Motion Seater::motion() const {
    const EaterKind* row = findKind(_type);
    return row ? row->motion : Motion::NONE;
}

Seater::Power Seater::power() const {
    const EaterKind* row = findKind(_type);
    return row ? row->power : Power::NONE;
}

float Seater::boxScale() const {
    // A 100 by 80 picture gives a box of 50 by 40 for kind 12 and 60 by 48 for kind 8. The magnet
    // and the rush, 23 and 24, fall on the big side too.
    return _type >= kFirstBigKind ? 0.5f : 0.6f;
}

bool Seater::hasBigEffect() const {
    return _type >= kFirstBigKind;
}

void Seater::createBody() {
    const EaterKind* row = findKind(_type);
    if (row == nullptr)
        return;
    _sprite = engine::Sprite::create(row->picture);
    addChild(_sprite);
}

void Seater::runMotion() {
    // Motion::NONE matches neither branch, so a kind without a row stays still.
    if (motion() == Motion::BOB)
        runBob();
    else if (motion() == Motion::WOBBLE)
        runWobble();
}

void Seater::runBob() {
    // With random01 from 0 to 1, t is 0.6 to 1.2 s, and a full bob with its two rests takes 1.34
    // to 2.54 s.
    const float t = 0.6f + 0.6f * engine::random01();
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(t, engine::Vec2(0, -8)), engine::DelayTime::create(0.07f),
        engine::MoveBy::create(t, engine::Vec2(0, 8)), engine::DelayTime::create(0.07f))));
}

void Seater::runWobble() {
    const float t = 0.2f + 0.2f * engine::random01();
    // Starting at 4 degrees centres the swing: -8 leads to -4 and +8 back to 4. From 0 it would
    // lean to one side only.
    setRotation(4.0f);
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(t, -8.0f), engine::DelayTime::create(0.07f),
                                 engine::RotateBy::create(t, 8.0f), engine::DelayTime::create(0.07f))));
}

} // namespace game
