#include "platform/desktop/DemoScene.h"

#include <cmath>
#include <optional>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/assets/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/demo/DemoHero.h"
#include "platform/desktop/demo/DemoHud.h"
#include "platform/desktop/demo/DemoTrack.h"
#include "platform/desktop/demo/ParallaxBackdrop.h"

namespace desktop {

namespace {

// Far enough ahead that a hop started now clears a step up before the hero reaches it.
constexpr float kLookAhead = 45.0f;
constexpr float kJumpHeight = 130.0f;
constexpr float kDropTime = 0.25f;
constexpr float kCoinGold = 10.0f;
constexpr float kSparkleGap = 1.2f;
// The machine walks in soon after the start (the short headless demo catches it), then every 14 s.
constexpr float kBossFirstVisit = 0.5f;
constexpr float kBossVisitEvery = 14.0f;
constexpr float kBossStandX = 620.0f;
constexpr float kBossOffScreenX = 1000.0f;
constexpr float kBossGroundY = 80.0f;
constexpr float kBossScale = 0.6f;

// The lowest point any picture of the subtree reaches, in the space of `root`'s parent: the
// armature's origin is not at its feet, so the machine is stood on the road by its pictures.
void lowestPoint(const engine::Node* node, const engine::Node* root, float& lowest) {
    const engine::Size size = node->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f && node != root) {
        for (const engine::Vec2 corner :
             {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
              engine::Vec2(size.width, size.height)}) {
            const engine::Vec2 world = node->convertToWorldSpace(corner);
            const engine::Vec2 local =
                root->getParent() ? root->getParent()->convertToNodeSpace(world) : world;
            lowest = std::fmin(lowest, local.y - root->getPositionY());
        }
    }
    for (const engine::Node* child : node->getChildren())
        lowestPoint(child, root, lowest);
}

} // namespace

engine::Scene* DemoScene::createScene(const std::string& assetRoot) {
    engine::Scene* scene = engine::Scene::create();
    DemoScene* layer = create(assetRoot);
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

DemoScene* DemoScene::create(const std::string& assetRoot) {
    return engine::createAutoreleased<DemoScene>(assetRoot);
}

bool DemoScene::init(const std::string& /*assetRoot: the engine's file layer already reads from it*/) {
    if (!Layer::init())
        return false;
    addChild(demo::ParallaxBackdrop::create(), -3);
    _track = demo::DemoTrack::create();
    addChild(_track, -1);
    addBoss();
    _hero = demo::DemoHero::create();
    _hero->setPosition(kHeroX, _track->roadTopAt(kHeroX).value_or(demo::DemoTrack::kFallbackRoadTop));
    addChild(_hero, 1);
    _hud = demo::DemoHud::create();
    addChild(_hud, 5);
    listenForTaps();
    scheduleUpdate();
    return true;
}

void DemoScene::addBoss() {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("boss/jijia.ExportJson");
    _boss = engine::Armature::create("jijia");
    _boss->setScale(kBossScale);
    addChild(_boss, 0);
    float lowest = INFINITY;
    lowestPoint(_boss, _boss, lowest);
    _bossGroundY = kBossGroundY - (std::isfinite(lowest) ? lowest : 0.0f);
    _boss->setPosition(kBossOffScreenX, _bossGroundY);
    // Without its file the machine is an empty node: no visits, no log line per visit.
    if (!_boss->getArmatureData())
        return;
    _boss->getAnimation()->play("BOSS_1");
    _boss->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* boss, engine::MovementEventType type, const std::string& name) {
            if (type != engine::MovementEventType::COMPLETE || name != "BOSS_2")
                return;
            ++_bossAttacks;
            boss->getAnimation()->play("BOSS_1");
            boss->runAction(
                engine::Sequence::create(engine::DelayTime::create(2.5f),
                                         engine::MoveTo::create(2.5f, {kBossOffScreenX, _bossGroundY})));
        });
    schedule([this](float) { bossWalksIn(); }, kBossVisitEvery, engine::Node::REPEAT_FOREVER, kBossFirstVisit,
             "boss visit");
}

void DemoScene::bossWalksIn() {
    _boss->stopAllActions();
    _boss->setPosition(kBossOffScreenX, _bossGroundY);
    _boss->getAnimation()->play("BOSS_1");
    _boss->runAction(engine::Sequence::create(
        engine::MoveTo::create(2.2f, {kBossStandX, _bossGroundY}), engine::CallFunc::create([this] {
            _boss->getAnimation()->play("BOSS_2");
            engine::Services::audio().playEffect(kBossFireSound, false, 1.0f, 0.0f, 1.0f);
        })));
}

void DemoScene::listenForTaps() {
    engine::EventListenerTouchOneByOne* taps = engine::EventListenerTouchOneByOne::create();
    taps->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        jumpAhead();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(taps, this);
}

void DemoScene::update(float dt) {
    steerHero(dt);
    pickUpCoins(dt);
    _hud->addRunTime(dt);
}

void DemoScene::jumpAhead() {
    const float feet = _hero->getPositionY();
    // The landing spot is one jump's worth of scroll ahead; over a gap, land level.
    const std::optional<float> landing =
        _track->roadTopAt(kHeroX + demo::DemoTrack::kScrollSpeed * demo::DemoHero::kJumpTime);
    const float rise = landing ? *landing - feet : 0.0f;
    if (_hero->jump(demo::DemoHero::kJumpTime, rise, kJumpHeight))
        engine::Services::audio().playEffect(kJumpSound, false, 1.0f, 0.0f, 1.0f);
}

void DemoScene::steerHero(float dt) {
    if (_hero->isJumping())
        return;
    const float feet = _hero->getPositionY();
    const std::optional<float> under = _track->roadTopAt(kHeroX);
    const std::optional<float> ahead = _track->roadTopAt(kHeroX + kLookAhead);
    if (under && *under > feet + 0.5f) {
        _hero->setPositionY(*under); // a landing a little short of a step: climb onto it
        return;
    }
    if (under && *under < feet - 0.5f) {
        _hero->jump(kDropTime, *under - feet, 10.0f); // stepped off a ledge
        return;
    }
    if (!under || !ahead || *ahead > feet + 0.5f) {
        jumpAhead(); // a gap or a step up is coming
        return;
    }
    _nextIdleJump -= dt;
    if (_nextIdleJump <= 0.0f) {
        _nextIdleJump = 1.5f + 2.5f * engine::random01();
        jumpAhead();
    }
}

void DemoScene::pickUpCoins(float dt) {
    _sparkleCooldown -= dt;
    const int coins = _track->collectCoins(_hero->bodyBox());
    int gold = _hud->gold() + static_cast<int>(kCoinGold) * coins;
    // Distance pays a little too, so the counter climbs on a stretch without coins.
    _runGoldTimer += dt;
    while (_runGoldTimer >= 0.5f) {
        _runGoldTimer -= 0.5f;
        ++gold;
    }
    if (gold != _hud->gold())
        _hud->setGold(gold);
    if (coins > 0 && _sparkleCooldown <= 0.0f) {
        _sparkleCooldown = kSparkleGap;
        sparkleAtHero();
        engine::Services::audio().playEffect(kCoinSound, false, 1.0f, 0.0f, 0.6f);
    }
}

void DemoScene::sparkleAtHero() {
    // A short burst: the system removes itself once its last spark has died.
    engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create("effect/jinB_1.plist");
    const engine::Rect box = _hero->bodyBox();
    sparkle->setPosition(box.getMidX(), box.getMidY());
    addChild(sparkle, 2);
}

} // namespace desktop
