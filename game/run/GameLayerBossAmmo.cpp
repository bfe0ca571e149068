// The hero's side of a boss fight: ammunition crates ride in with the ground and open into
// bullet seeds, and each seed the hero touches makes the wingman fire a shot at the boss.

#include <cmath>

#include "engine/action/Animate.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/actors/FrameAnimate.h"
#include "game/actors/Hero.h"
#include "game/actors/motion/HeroBoxes.h"
#include "game/run/GameLayer.h"
#include "game/run/HitShapes.h"

namespace game {
namespace {

// A train holds 3 to 6 crates, half a second apart.
constexpr float kCratesLeast = 3.0f;
constexpr float kCratesSpread = 3.9999f;
constexpr float kCrateGap = 0.5f;
// Crates ride in from beyond the right edge at the ground's 350 units a second, open at x 500
// and ride on until they are past the left edge.
constexpr engine::Vec2 kCrateStart{845.0f, 100.0f};
constexpr engine::Vec2 kCrateOpensAt{500.0f, 100.0f};
// 345 units from x 845 to x 500, divided by 350 units a second. It has to change together with
// either point, or the crates slide against the ground.
constexpr float kCrateInSeconds = 0.98571426f;
constexpr engine::Vec2 kCrateOnwards{-550.0f, 0.0f};
// 550 / 350, which keeps the ground's speed and ends the ride at x -50.
constexpr float kCrateOnSeconds = 1.5714285f;
// An opened crate throws its seed up by a random height.
constexpr float kSeedRiseLeast = 30.0f;
constexpr float kSeedRiseSpread = 150.0f;
constexpr float kSeedRiseSeconds = 0.1f;

constexpr float kShotDelay = 0.05f;
// A fixed point, so a shot flies here wherever the boss is at that moment.
constexpr engine::Vec2 kShotTarget{800.0f, 130.0f};
constexpr float kShotSeconds = 0.5f;
// The shots were always aimed with this factor rather than 180 / pi; the slight overturn stays.
constexpr float kShotDegreesPerRadian = 57.32484f;
constexpr engine::Vec2 kShotAnchor{0.1f, 0.5f};
constexpr engine::Vec2 kHitAnchor{0.7f, 0.5f};
constexpr float kHitScale = 2.0f;
constexpr int kHitFrames = 3;
constexpr float kHitFrameSeconds = 0.09f;

} // namespace

// All crates are created at once on the same spot and differ only in their delay: the first leaves
// at once, a sixth after 2.5 seconds. At 350 units a second they ride 175 units apart.
void GameLayer::makeBulMake(engine::Node*) {
    const int crates = static_cast<int>(engine::random01() * kCratesSpread + kCratesLeast);
    for (int i = 1; i <= crates; ++i) {
        engine::Sprite* crate = engine::Sprite::createWithSpriteFrameName("bulMakeBg.png");
        crate->setPosition(kCrateStart);
        addChild(crate, kZEffect);
        // The list keeps a reference of its own and is what collHeroBulSeed walks; makeBulMakeOver
        // takes the crate out again.
        _bulMakes.emplace_back(crate);
        engine::Sprite* lid = engine::Sprite::createWithSpriteFrameName("bulMake_1.png");
        const engine::Size size = crate->getContentSize();
        lid->setPosition(size.width / 2.0f, size.height / 2.0f);
        crate->addChild(lid);
        // The crate's whole life is this sequence. It opens on arrival at x 500, and because the
        // seed becomes its child, the second move carries the seed along too.
        crate->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i - 1) * kCrateGap),
            engine::MoveTo::create(kCrateInSeconds, kCrateOpensAt),
            engine::CallFuncN::create([this](engine::Node* node) { makeHeroBul(node); }),
            engine::MoveBy::create(kCrateOnSeconds, kCrateOnwards),
            engine::CallFuncN::create([this](engine::Node* node) { makeBulMakeOver(node); })));
    }
}

// The crate is only made transparent, since it still has to carry the seed to the left edge.
void GameLayer::makeHeroBul(engine::Node* crate) {
    crate->setOpacity(0);
    // The lid goes before the seed is added; the other way round this call would remove the seed
    // as well.
    crate->removeAllChildrenWithCleanup(true);
    engine::Sprite* seed = engine::Sprite::create("hero/heroBul.png");
    const engine::Size crateSize = crate->getContentSize();
    seed->setPosition(crateSize.width / 2.0f, crateSize.height + seed->getContentSize().height / 2.0f);
    // The tag is how collHeroBulSeed finds the seed. A crate that has not opened has no such child
    // and so cannot be collected.
    crate->addChild(seed, 0, kSeedTag);
    seed->runAction(engine::MoveBy::create(
        kSeedRiseSeconds, engine::Vec2(0.0f, kSeedRiseLeast + kSeedRiseSpread * engine::random01())));
}

// Ends the ride of each crate, whether its seed was taken or missed; the seed goes with its
// parent.
void GameLayer::makeBulMakeOver(engine::Node* crate) {
    std::erase_if(_bulMakes,
                  [crate](const engine::RefPtr<engine::Node>& held) { return held.get() == crate; });
    crate->removeFromParentAndCleanup(true);
}

// Takes at most one seed per call. A second one that overlaps the hero is found by a later call,
// so each seed gets its own shot.
void GameLayer::collHeroBulSeed() {
    if (!_inBoss) {
        return;
    }
    const engine::Rect heroBox = toRect(bossFightBox(heroFeet(), heroDucking()));
    for (std::size_t i = _bulMakes.size(); i-- > 0;) {
        engine::Node* seed = _bulMakes[i]->getChildByTag(kSeedTag);
        // No child means the crate is still closed, a hidden one that its seed was already taken.
        if (seed == nullptr || !seed->isVisible()) {
            continue;
        }
        if (!heroBox.intersectsRect(seedHitBox(*seed))) {
            continue;
        }
        // Hiding marks the seed as used while its crate rides on, so it cannot fire twice.
        seed->setVisible(false);
        // The delay runs on the layer rather than on the seed, so it does not depend on the crate
        // staying in the scene.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kShotDelay),
            engine::CallFuncN::create([this](engine::Node* node) { heroFire(node); })));
        return;
    }
}

void GameLayer::heroFire(engine::Node*) {
    // Checked when the delay is over and not when the seed is touched, as the run may end or the
    // wingman go in between.
    if (_runOver || _hero->_liaoji == nullptr) {
        return;
    }
    const engine::Sprite* wingman = _hero->_liaoji;
    const engine::Size wingmanSize = wingman->getContentSize();
    // The shot becomes a child of the layer and not of the wingman, so the wingman's centre is
    // converted out of its own coordinates first.
    const engine::Vec2 from =
        wingman->convertToWorldSpace(engine::Vec2(wingmanSize.width / 2.0f, wingmanSize.height / 2.0f));
    engine::Sprite* shot =
        engine::Sprite::createWithSpriteFrameName(formatName("liaoji_bul_%d.png", _hero->_heroId));
    shot->setAnchorPoint(kShotAnchor);
    shot->setPosition(from);
    // From (200, 330) the slope is 200 / 600, about 0.322 radians or 18.4 degrees, which tips the
    // shot down towards the target. The formula expects a start to the left of the target.
    shot->setRotation(std::atan((from.y - kShotTarget.y) / (kShotTarget.x - from.x)) * kShotDegreesPerRadian);
    addChild(shot, kZEffect);
    shot->runAction(engine::Sequence::create(
        engine::MoveTo::create(kShotSeconds, kShotTarget),
        engine::CallFuncN::create([this](engine::Node* node) { removeHeroFire(node); })));
}

// The damage falls due when the flight ends; there is no overlap test against the boss.
void GameLayer::removeHeroFire(engine::Node* shot) {
    // Read before the removal, which may free the shot.
    const float y = shot->getPositionY();
    shot->removeFromParentAndCleanup(true);
    // A shot that lands after the run has ended is still cleared away but neither hurts the boss
    // nor shows a hit.
    if (_runOver) {
        return;
    }
    hurtBoss(kWingmanShotDamage);
    const std::vector<std::string> frames = formatNames("heroBulDie_%d.png", kHitFrames);
    engine::Sprite* hit = engine::Sprite::createWithSpriteFrameName(frames.front());
    hit->setAnchorPoint(kHitAnchor);
    hit->setPosition(kShotTarget.x, y);
    hit->setScale(kHitScale);
    addChild(hit, kZEffect);
    hit->runAction(
        engine::Sequence::create(createFrameAnimate(frames, kHitFrameSeconds), engine::RemoveSelf::create()));
}

} // namespace game
