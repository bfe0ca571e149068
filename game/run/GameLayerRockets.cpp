// The rocket volley: eleven rockets fall one after another onto the road ahead, each bursting
// where it lands or where it first touches a road, and every burst clears the obstacles on
// screen. Also the obstacles' own bursts, which shake the screen.

#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/actors/FrameAnimate.h"
#include "game/actors/Szhangai.h"
#include "game/core/AppManager.h"
#include "game/core/ImageButton.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

constexpr int kRocketOffer = 0;
constexpr const char* kBurstSound = "sound/huojiandan.mp3";
constexpr const char* kRocketFrame = "huojian_0.png";
constexpr const char* kRocketBurstFrames = "huojian_%d.png";
constexpr int kRocketBurstFrameCount = 6;
constexpr float kRocketBurstFrameSeconds = 0.05f;
// A rocket touches a road through the middle of its picture: most of its width, less of its height.
constexpr float kRocketBoxWidthShare = 0.8f;
constexpr float kRocketBoxHeightShare = 0.4f;

// The obstacle bursts by size: the small one and the big one.
struct ObstacleBurst {
    int size;
    int frames;
};
constexpr ObstacleBurst kSmallBurst{1, 6};
constexpr ObstacleBurst kBigBurst{2, 9};
constexpr const char* kObstacleBurstFrames = "boom_%d_%d.png";
constexpr float kObstacleBurstFrameSeconds = 0.06f;

// Plays the frames once on a picture at (x, y) on the layer, then takes the picture away.
void playOnce(engine::Node* layer, const std::vector<std::string>& frames, float frameSeconds, float x,
              float y) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frames.front());
    picture->setPosition(x, y);
    layer->addChild(picture, GameLayer::kZEffect);
    picture->runAction(
        engine::Sequence::create(createFrameAnimate(frames, frameSeconds), engine::RemoveSelf::create()));
}

} // namespace

void GameLayer::menu_Callback_daodan(engine::Ref*) {
    if (_inJiangLi || _runOver) {
        return;
    }
    AppManager& profile = *AppManager::sharedInstance();
    if (!_inHuoJianDan) {
        if (profile._huoJiandanNum < 1) {
            showLShop(kRocketOffer);
        } else {
            profile.addHuojiandanNum(-1);
            updateHuoJianDanNum();
            _inHuoJianDan = true;
            std::vector<engine::FiniteTimeAction*> volley;
            volley.reserve(2 * kVolleyRockets + 1);
            for (int i = 0; i < kVolleyRockets; ++i) {
                volley.push_back(
                    engine::CallFuncN::create([this](engine::Node* node) { showHuoJianDan(node); }));
                volley.push_back(engine::DelayTime::create(kVolleyGap));
            }
            volley.push_back(engine::CallFuncN::create([this](engine::Node* node) { huojiandanOver(node); }));
            runAction(engine::Sequence::createWithList(volley));
        }
    }
    profile.playSound(kButtonSound, false);
}

void GameLayer::showHuoJianDan(engine::Node*) {
    if (_huoJianDan != nullptr) {
        _huoJianDan->removeFromParentAndCleanup(true);
    }
    _huoJianDan = engine::Sprite::createWithSpriteFrameName(kRocketFrame);
    _huoJianDan->setPosition(kRocketStart);
    addChild(_huoJianDan, kZEffect);
    _huoJianDan->runAction(engine::Sequence::create(
        engine::MoveTo::create(kRocketFallSeconds, kRocketEnd),
        engine::CallFuncN::create([this](engine::Node* node) { showHuoJianOver(node); })));
}

void GameLayer::showHuoJianOver(engine::Node*) {
    if (_huoJianDan == nullptr) {
        return;
    }
    // Removing the rocket frees it, so where it burst is read first.
    const engine::Vec2 at = _huoJianDan->getPosition();
    _huoJianDan->removeFromParentAndCleanup(true);
    _huoJianDan = nullptr;
    huojiandanBoom(at.x, at.y);
}

void GameLayer::huojiandanOver(engine::Node*) {
    _inHuoJianDan = false;
}

void GameLayer::collHuoJianRoad() {
    if (_huoJianDan == nullptr) {
        return;
    }
    const engine::Size size = _huoJianDan->getContentSize();
    const engine::Vec2 centre = convertToWorldSpace(_huoJianDan->getPosition());
    const engine::Rect rocketBox(centre.x - kRocketBoxWidthShare * size.width / 2.0f,
                                 centre.y - kRocketBoxHeightShare * size.height / 2.0f,
                                 kRocketBoxWidthShare * size.width, kRocketBoxHeightShare * size.height);
    for (const RoadGroup& group : roadGroups()) {
        for (const MotionRect& road : group.roads) {
            const engine::Rect box(static_cast<float>(road.x + group.offsetX),
                                   static_cast<float>(road.y + group.offsetY), static_cast<float>(road.w),
                                   static_cast<float>(road.h));
            if (!rocketBox.intersectsRect(box)) {
                continue;
            }
            // The burst is where the rocket was; removing it frees it, so that is read first.
            const engine::Vec2 at = _huoJianDan->getPosition();
            _huoJianDan->removeFromParentAndCleanup(true);
            _huoJianDan = nullptr;
            huojiandanBoom(at.x, at.y);
            return;
        }
    }
}

void GameLayer::huojiandanBoom(float x, float y) {
    AppManager::sharedInstance()->playSound(kBurstSound, false);
    playOnce(this, formatNames(kRocketBurstFrames, kRocketBurstFrameCount), kRocketBurstFrameSeconds, x, y);
    if (_inBoss) {
        hurtBoss(kRocketBossDamage);
    }
    for (std::size_t i = _rocks.size(); i-- > 0;) {
        const engine::RefPtr<Szhangai> rock = _rocks[i];
        if (rock->getParent() == nullptr) {
            continue;
        }
        const float worldX = rock->getParent()->convertToWorldSpace(rock->getPosition()).x;
        if (worldX <= kBurstFromX || worldX >= kBurstToX || !rock->isVisible()) {
            continue;
        }
        updateLevRw(rock->_type);
        removeRock(rock.get());
    }
}

void GameLayer::showBoom(int size, float x, float y) {
    AppManager::sharedInstance()->playSound(kBurstSound, false);
    const ObstacleBurst& burst = size == kSmallBurst.size ? kSmallBurst : kBigBurst;
    playOnce(this, formatNames(kObstacleBurstFrames, burst.size, burst.frames), kObstacleBurstFrameSeconds, x,
             y);
    shakeWorld();
}

} // namespace game
