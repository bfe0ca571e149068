/*
 * Builds a map piece's obstacles from one table and sets them moving. createFromMap checks the id,
 * lets createTun fill the fields and build the picture, then places the node, and only then starts
 * the motion, because runMotion takes the node's present position as the origin of the path. The
 * table row found through _type also answers motion, boomSize and sweep. Swinging, patrolling and
 * rolling act on the node, while squashing and the frame animations act on sprites below it, so
 * the two levels do not overwrite each other's scale.
 */
#include "game/actors/Szhangai.h"

#include <array>

#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/actors/FrameAnimate.h"
#include "game/actors/MapObject.h"

namespace game {

namespace {

struct ObstacleKind {
    int id;
    const char* picture; // a file, or null where the kind builds its own look from frames
    int damage;
    Szhangai::Boom boom;
    Szhangai::Motion motion;
};

using Boom = Szhangai::Boom;
using Motion = Szhangai::Motion;

// Rows are found by id and not by index, so gaps in the numbering do no harm. A row with a null
// picture needs its own branch in createBody, which hands the picture to Sprite::create for the
// other kinds. A thirteenth row needs the 12 raised as well, or the code does not compile.
constexpr std::array<ObstacleKind, 12> kObstacles{{
    {1, "map/barrel.png", 30, Boom::BOOM_BIG, Motion::NONE},
    {2, "map/block2.png", 20, Boom::BOOM_SMALL, Motion::NONE},
    {3, "map/crate.png", 10, Boom::BOOM_SMALL, Motion::NONE},
    {4, "map/block1.png", 5, Boom::BOOM_SMALL, Motion::NONE},
    {5, "map/chainball.png", 20, Boom::BOOM_NONE, Motion::SWING},
    {6, nullptr, 50, Boom::BOOM_NONE, Motion::TURNED},
    {16, nullptr, 30, Boom::BOOM_SMALL, Motion::PATROL},
    {17, "map/icicle.png", 10, Boom::BOOM_SMALL, Motion::NONE},
    {18, "map/snowball.png", 5, Boom::BOOM_NONE, Motion::ROLL},
    {20, "map/crab.png", 5, Boom::BOOM_NONE, Motion::SQUASH},
    {21, "map/turtle.png", 10, Boom::BOOM_SMALL, Motion::SQUASH},
    {22, "map/octopus.png", 10, Boom::BOOM_SMALL, Motion::SQUASH},
}};

constexpr int kLightning = 6;
constexpr int kSpirit = 16;
constexpr float kPatrolReach = 50.0f; // the spirit walks this far each way
constexpr float kRollReach = 100.0f;  // the snowball rolls this far to the left and back

const ObstacleKind* findKind(int id) {
    for (const ObstacleKind& kind : kObstacles)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

} // namespace

Szhangai* Szhangai::create() {
    return engine::createAutoreleased<Szhangai>();
}

Szhangai* Szhangai::createTun(int kind, int slot) {
    Szhangai* rock = create();
    if (rock == nullptr)
        return nullptr;
    // Set before createBody, which finds its row through _type.
    rock->_type = kind;
    rock->_mapTag = slot;
    rock->setTag(kind);
    if (const ObstacleKind* row = findKind(kind))
        rock->_hurtNum = row->damage;
    rock->createBody();
    return rock;
}

Szhangai* Szhangai::createFromMap(const engine::ValueMap& object, int slot) {
    const MapObject read = MapObject::read(object);
    // Ids outside the table stop here, so createBody finds a row below and goes on to create the
    // sprite that the anchor is set on.
    if (!isObstacleKind(read.id))
        return nullptr;
    Szhangai* rock = createTun(read.id, slot);
    if (rock == nullptr)
        return nullptr;
    // A rolling kind keeps this anchor only until runMotion, where runRoll replaces it with the
    // centre.
    rock->_sprite->setAnchorPoint(read.align);
    rock->setPosition(read.at);
    if (rock->motion() == Motion::TURNED)
        rock->setRotation(read.angle);
    rock->runMotion();
    return rock;
}

bool Szhangai::isObstacleKind(int kind) {
    return findKind(kind) != nullptr;
}

// A kind without a row counts as standing still, so runMotion and sweep need no check of their
// own.
Szhangai::Motion Szhangai::motion() const {
    const ObstacleKind* row = findKind(_type);
    return row ? row->motion : Motion::NONE;
}

Szhangai::Boom Szhangai::boomSize() const {
    const ObstacleKind* row = findKind(_type);
    return row ? row->boom : BOOM_NONE;
}

// The id picks a builder for the two kinds without a picture file; each branch leaves its result
// in _sprite for the shared addChild.
void Szhangai::createBody() {
    const ObstacleKind* row = findKind(_type);
    if (row == nullptr)
        return;
    if (_type == kLightning) {
        createRockDian();
    } else if (_type == kSpirit) {
        createSprite();
    } else {
        _sprite = engine::Sprite::create(row->picture);
    }
    addChild(_sprite);
    // Squashing only scales the sprite and needs no position, so it can start before the node is
    // placed; runMotion does nothing for it.
    if (row->motion == Motion::SQUASH)
        runSquash();
}

void Szhangai::createRockDian() {
    _sprite = engine::Sprite::createWithSpriteFrameName("boltback.png");
    const engine::Size size = _sprite->getContentSize();

    // The bolt and the caps are children of the plate and placed in its space: half the content
    // size is the plate's middle, and the caps sit 7 units in from its top and bottom. The bolt
    // begins with the plate's own frame until the animation swaps in the bolt frames.
    engine::Sprite* bolt = engine::Sprite::createWithSpriteFrameName("boltback.png");
    bolt->setPosition(size.width / 2, size.height / 2);
    bolt->runAction(createFrameAnimateForever({"bolt1.png", "bolt2.png"}, 0.05f));
    _sprite->addChild(bolt);

    engine::Sprite* topCap = engine::Sprite::createWithSpriteFrameName("boltcap1.png");
    topCap->setPosition(size.width / 2, size.height - 7);
    _sprite->addChild(topCap);

    engine::Sprite* bottomCap = engine::Sprite::createWithSpriteFrameName("boltcap2.png");
    bottomCap->setPosition(size.width / 2, 7);
    _sprite->addChild(bottomCap);
}

void Szhangai::createSprite() {
    _sprite = engine::Sprite::createWithSpriteFrameName("spirit_1.png");
    _sprite->runAction(createFrameAnimateForever({"spirit_1.png", "spirit_2.png"}, 0.12f));
}

// A travelling node may be anywhere on its path when this is asked, so the ends are measured from
// _home, which runMotion must have set. With a home x of 300 a patrol gives 250 to 350 and a roll
// 200 to 300.
Szhangai::Sweep Szhangai::sweep() const {
    switch (motion()) {
    case Motion::PATROL:
        return {_home.x - kPatrolReach, _home.x + kPatrolReach};
    case Motion::ROLL:
        return {_home.x - kRollReach, _home.x};
    case Motion::NONE:
    case Motion::SWING:
    case Motion::TURNED:
    case Motion::SQUASH:
        break;
    }
    return {getPositionX(), getPositionX()};
}

void Szhangai::runMotion() {
    // Recorded before the switch, so that runRoll can replace it with its raised start.
    _home = getPosition();
    switch (motion()) {
    case Motion::SWING:
        runSwing();
        break;
    case Motion::PATROL:
        runPatrol();
        break;
    case Motion::ROLL:
        runRoll();
        break;
    case Motion::NONE:
    case Motion::TURNED:
    case Motion::SQUASH:
        break;
    }
}

// The tilt goes from 5 degrees to -5 and back, with a 0.1 s rest at each end. RotateBy adds to the
// present angle, so the two turns must cancel or the tilt would drift with every round.
void Szhangai::runSwing() {
    setRotation(5.0f);
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(0.8f, -10.0f), engine::DelayTime::create(0.1f),
                                 engine::RotateBy::create(0.8f, 10.0f), engine::DelayTime::create(0.1f))));
}

// MoveTo has fixed targets, so rounds do not drift. The first leg covers 50 units and later ones
// 100, each in 1.6 s, so the spirit sets off at half its later pace. The very short ScaleTo steps
// mirror the node at the left end and restore it at the right.
void Szhangai::runPatrol() {
    const engine::Vec2 home = getPosition();
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(1.6f, engine::Vec2(home.x - kPatrolReach, home.y)),
                                 engine::ScaleTo::create(0.001f, -1, 1),
                                 engine::MoveTo::create(1.6f, engine::Vec2(home.x + kPatrolReach, home.y)),
                                 engine::ScaleTo::create(0.001f, 1, 1))));
}

void Szhangai::runRoll() {
    if (_sprite == nullptr)
        return;
    // The node turns about its own position, so the picture is centred on it. Raising the node by
    // half the picture's height makes up for this when the picture was anchored at its bottom: one
    // 40 units high at y 100 moves to y 120 and its lower edge stays at 100.
    _sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Vec2 home(getPositionX(), getPositionY() + _sprite->getContentSize().height / 2);
    setPosition(home);
    _home = home;
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(1.5f, engine::Vec2(home.x - kRollReach, home.y)),
                                 engine::DelayTime::create(0.15f), engine::MoveTo::create(1.5f, home),
                                 engine::DelayTime::create(0.15f))));
    // Runs beside the move with the same step times, so turning and travel stay in phase. A turn
    // of 288.8 degrees over 100 units matches a ball of radius about 19.8; a change to kRollReach
    // needs the angle changed in proportion.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(1.5f, -288.8f), engine::DelayTime::create(0.15f),
                                 engine::RotateBy::create(1.5f, 288.8f), engine::DelayTime::create(0.15f))));
}

// One round lasts 1.1 s: 0.5 s at rest and five steps of 0.12 s. The last step returns to scale 1,
// so each round starts from the normal size.
void Szhangai::runSquash() {
    _sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.12f, 1.15f, 0.95f),
        engine::ScaleTo::create(0.12f, 0.9f, 1.1f), engine::ScaleTo::create(0.12f, 1.15f),
        engine::ScaleTo::create(0.12f, 0.9f, 1.1f), engine::ScaleTo::create(0.12f, 1.0f))));
}

} // namespace game
