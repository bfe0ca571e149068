/*
 * Builds a car as a small tree of sprites, with the body as the root of all the other pictures.
 * createTun() runs the steps in order: body with wheels, decorations, then rider. Two constant
 * tables supply what differs between cars: one holds hub and seat positions for each kind, the
 * other the decorations for each kind and level. showQi() is separate from this building and puts
 * a short-lived puff on a layer outside the car.
 */
#include "game/actors/Car.h"

#include <algorithm>
#include <array>

#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/actors/FrameAnimate.h"
#include "game/core/AppManager.h"

namespace game {

namespace {

// Where the wheels and the rider go on one kind of car. The points are positions within the body,
// since these sprites are added as its children.
struct CarLook {
    engine::Vec2 frontHub;
    engine::Vec2 rearHub;
    const char* rider; // the seated hero's picture, with the hero's number
    int riderZ;        // -1 sits behind the body, 0 in front of it
    engine::Vec2 riderAnchor;
    engine::Vec2 riderAt;
};

// Indexed by kind minus 1. Kinds 1 and 3 place the rider by its corner and behind the body; kind 2
// places it by its centre and in front.
constexpr std::array<CarLook, 3> kCarLooks{{
    {{106, 9}, {28, 9}, "car/hero%dInCar_1.png", -1, {0, 0}, {29, 34}},
    {{101, 6}, {23, 6}, "car/hero%dInCar_2.png", 0, {0.5f, 0.5f}, {65, 47}},
    {{106, -1}, {28, -1}, "car/hero%dInCar_1.png", -1, {0, 0}, {29, 21}},
}};

// A decoration shown from an upgrade level on; levels from 4 up all look like level 4.
struct Decoration {
    int kind;
    int lev;
    const char* picture;
    bool atCentre; // at the body's centre instead of `at`
    engine::Vec2 at;
    bool spins; // turns without end
};

constexpr int kTopLookLev = 4;

// Each level lists everything it shows, since createCarLevSp() takes only rows with exactly that
// level. Car 1 at level 3 has two rows; at level 4 one picture is replaced and the other is listed
// again. No row has a level below 2, so such a car is undecorated.
constexpr std::array<Decoration, 16> kDecorations{{
    {1, 2, "car/car_1_lev_2.png", false, {108, 22}, false},
    {1, 3, "car/car_1_lev_2.png", false, {108, 22}, false},
    {1, 3, "car/car_1_lev_3.png", false, {19, 37}, false},
    {1, 4, "car/car_1_lev_4.png", false, {108, 22}, false},
    {1, 4, "car/car_1_lev_3.png", false, {19, 37}, false},
    {2, 2, "car/car_2_lev_2.png", true, {}, false},
    {2, 3, "car/car_2_lev_2.png", true, {}, false},
    {2, 3, "car/car_2_lev_3.png", true, {}, false},
    {2, 4, "car/car_2_lev_4.png", true, {}, false},
    {2, 4, "car/car_2_lev_3.png", true, {}, false},
    {3, 2, "car/car_3_lev_2.png", true, {}, false},
    {3, 3, "car/car_3_lev_2.png", true, {}, false},
    {3, 3, "car/car_3_lev_3.png", true, {}, false},
    {3, 4, "car/car_3_lev_4.png", true, {}, false},
    {3, 4, "car/car_3_lev_3.png", true, {}, false},
    {3, 4, "car/car_3_lev_4_2.png", false, {131, 17}, true},
}};

// About 4.7 turns a second.
constexpr float kRimTurn = 1010.8f; // degrees per 0.6 s
constexpr float kFanTurn = 361.0f;  // degrees per 0.3 s

// A kind outside 1 to 3 gets the first entry, which keeps the index inside the array: 3 gives
// index 2, while 0 and 4 both give index 0.
const CarLook& lookOf(int kind) {
    return kCarLooks[kind >= 1 && kind <= 3 ? kind - 1 : 0];
}

engine::Action* spinForever(float seconds, float degrees) {
    return engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees));
}

} // namespace

Car* Car::create() {
    return engine::createAutoreleased<Car>();
}

// The kind must be set before createBody(), because it selects the pictures and positions. The
// body must come before the other two steps, which return without doing anything when there is
// none.
Car* Car::createTun(int kind, int heroId) {
    Car* car = create();
    if (car == nullptr)
        return nullptr;
    car->_carKind = kind;
    car->_riderHeroId = heroId;
    car->createBody();
    car->createCarLevSp();
    car->createHero(heroId);
    return car;
}

void Car::createBody() {
    _body = engine::Sprite::create(formatName("car/car_%d.png", _carKind));
    // Anchored at the middle of its bottom edge, so the body stands centred on the car's own
    // position.
    _body->setAnchorPoint(engine::Vec2(0.5f, 0));
    addChild(_body);
    const CarLook& look = lookOf(_carKind);
    addWheel(look.frontHub);
    addWheel(look.rearHub);
}

void Car::addWheel(const engine::Vec2& hubAt) {
    engine::Sprite* hub = engine::Sprite::create(formatName("car/car_%d_lun_1.png", _carKind));
    hub->setPosition(hubAt);
    _body->addChild(hub);
    engine::Sprite* rim = engine::Sprite::create(formatName("car/car_%d_lun_2.png", _carKind));
    // The rim is a child of the hub, so half the hub's size centres it there: a hub 40 wide puts
    // it at x 20. Only the rim turns; the hub stays still.
    rim->setPosition(hub->getContentSize().width / 2, hub->getContentSize().height / 2);
    rim->runAction(spinForever(0.6f, kRimTurn));
    hub->addChild(rim);
}

void Car::createCarLevSp() {
    if (_body == nullptr)
        return;
    // Level 7 is looked up as 4, which has the last rows in the table.
    const int lev = std::min(AppManager::sharedInstance()->getCarLev(_carKind), kTopLookLev);
    const engine::Size size = _body->getContentSize();
    for (const Decoration& decoration : kDecorations) {
        if (decoration.kind != _carKind || decoration.lev != lev)
            continue;
        engine::Sprite* picture = engine::Sprite::create(decoration.picture);
        picture->setPosition(decoration.atCentre ? engine::Vec2(size.width / 2, size.height / 2)
                                                 : decoration.at);
        if (decoration.spins)
            picture->runAction(spinForever(0.3f, kFanTurn));
        _body->addChild(picture);
    }
}

void Car::createHero(int heroId) {
    if (_body == nullptr)
        return;
    // The old rider leaves the body before the pointer is cleared and reused, so two heroes never
    // sit in the car at once.
    if (_rider != nullptr) {
        _rider->removeFromParent();
        _rider = nullptr;
    }
    _riderHeroId = heroId;
    const CarLook& look = lookOf(_carKind);
    // The hero's number fills the %d: hero 3 in car 2 gives "car/hero3InCar_2.png".
    _rider = engine::Sprite::create(formatName(look.rider, heroId));
    _rider->setAnchorPoint(look.riderAnchor);
    _rider->setPosition(look.riderAt);
    _body->addChild(_rider, look.riderZ);
}

// Needs createBody() to have run, since the puff's place is worked out from the body.
void Car::showQi(engine::Node* runLayer) {
    const engine::Vec2 tail = _body->convertToWorldSpace(engine::Vec2(0, 0));
    engine::Sprite* puff = engine::Sprite::createWithSpriteFrameName("carQi_1.png");
    // With the body's origin at (300, 100) in the world, the puff starts at (280, 120).
    puff->setPosition(tail.x - 20, tail.y + 20);
    runLayer->addChild(puff, 5);
    puff->runAction(createFrameAnimate(
        {"carQi_1.png", "carQi_2.png", "carQi_3.png", "carQi_2.png", "carQi_1.png"}, 0.08f));
    // The puff drifts 200 units left in half a second and then removes itself, so no caller has to
    // keep track of it.
    puff->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(-200, 0)),
                                             engine::RemoveSelf::create()));
    // Runs alongside the move: 0.1 s of waiting plus 0.4 s of fading ends at 0.5 s, just as the
    // puff is removed. Changing one duration means changing the other, or the puff vanishes while
    // still visible.
    puff->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::FadeOut::create(0.4f)));
}

} // namespace game
