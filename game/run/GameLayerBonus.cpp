// The bonus stage: 13 s over a scenery of its own, coin maps streaming in, no harm to the
// hero, a short dash in and a short dash out, and its own music.

#include <cstdint>

#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/runtime/DesignSize.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/actors/motion/HeroBoxes.h"
#include "game/core/AppManager.h"
#include "game/run/Banner.h"
#include "game/run/BonusCoins.h"
#include "game/run/CoinTiles.h"
#include "game/run/GameLayer.h"
#include "game/run/ScrollingPair.h"

namespace game {
namespace {

// Counted from the call to gotoJiangLi, so the entry dash of kBonusDashSeconds falls inside it;
// the exit dash starts only once it has run out.
constexpr float kBonusSeconds = 13.0f;
constexpr float kBonusDashSeconds = 3.0f;
constexpr int kZBonus = 3;
constexpr const char* kBonusMusic = "sound/game3.mp3";
constexpr const char* kCoinMapFile = "map/bonus.tmx";
// Within _jiangLiNode this lies between the sky at -1 and the road at 3, so the road and the cloud
// are drawn over the coins.
constexpr int kZCoinMap = 2;
constexpr std::uint8_t kExitShadeAlpha = 220;
constexpr float kExitShadeSeconds = 1.5f;
constexpr float kCoinPullSeconds = 0.3f;

// The scenery, back to front; each picture is shown twice side by side and scrolls left.
struct Scenery {
    const char* picture;
    // Order inside _jiangLiNode. A negative value also marks the sky: gotoJiangLi hangs the
    // planets on the pair whose z is below 0, so exactly one entry of kScenery must have one.
    int z;
    engine::Vec2 anchor;
    float y;
    float speed; // units per second
};
constexpr Scenery kScenery[] = {
    {"bg/bg_jiangli.jpg", -1, {0.0f, 0.0f}, 0.0f, 90.0f},
    {"bg/bg_jiangli_road.png", 3, {0.0f, 0.5f}, 80.0f, 350.0f},
    {"bg/bg_jiangli_cloud.png", 4, {0.0f, 0.5f}, 80.0f, 250.0f},
};

// The planets the two copies of the sky carry with them.
struct Decoration {
    // Used directly as an index into the two-element sky array in gotoJiangLi, so no other value
    // is allowed.
    int copy; // 0 the first copy of the sky, 1 the second
    const char* picture;
    engine::Vec2 at;
};
constexpr Decoration kDecorations[] = {
    {0, "bg/bg_jiangli_ball_1.png", {1000.0f, 327.0f}},
    {0, "bg/bg_jiangli_ball_2.png", {400.0f, 174.0f}},
    {1, "bg/bg_jiangli_ball_1.png", {700.0f, 400.0f}},
    {1, "bg/bg_jiangli_ball_2.png", {295.0f, 200.0f}},
};

// Loads the coin map only to read its width and never adds it to the scene. A map that cannot be
// loaded gives 0, which gotoJiangLi takes as a stage without coins.
float coinMapWidth() {
    engine::TMXTiledMap* measure = engine::TMXTiledMap::create(kCoinMapFile);
    return measure == nullptr ? 0.0f : measure->getContentSize().width;
}

} // namespace

// Enters the stage; backOfJiangLi undoes it when the timer fires. The guard on _inJiangLi matters
// because a second entry would start a second timer and overwrite _jiangLiNode while the first
// node is still a child of the layer.
void GameLayer::gotoJiangLi() {
    if (_inJiangLi) {
        return;
    }
    _inJiangLi = true;
    tunPauseLayer(_world);
    if (_pauseItem != nullptr) {
        _pauseItem->setVisible(false);
    }
    AppManager& profile = *AppManager::sharedInstance();
    profile.stopMusic(false);
    profile.playMusic(kBonusMusic, true);
    startDash(kBonusDashSeconds);
    // The timer runs on this layer and not on _jiangLiNode, because backOfJiangLi removes that
    // node when the timer fires.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kBonusSeconds),
        engine::CallFuncN::create([this](engine::Node* node) { backOfJiangLi(node); })));

    _jiangLiNode = engine::Node::create();
    addChild(_jiangLiNode, kZBonus);
    engine::Sprite* sky[2] = {nullptr, nullptr};
    for (const Scenery& piece : kScenery) {
        const auto [first, second] =
            addScrollingPair(_jiangLiNode, piece.picture, piece.z, piece.anchor, piece.y, piece.speed);
        // Both sky pointers must be set here before the next loop, which uses them without a null
        // check.
        if (piece.z < 0) {
            sky[0] = first;
            sky[1] = second;
        }
    }
    for (const Decoration& decoration : kDecorations) {
        engine::Sprite* planet = engine::Sprite::create(decoration.picture);
        planet->setPosition(decoration.at);
        // As children of a sky copy the planets scroll with it and need no action of their own;
        // their positions are relative to that copy.
        sky[decoration.copy]->addChild(planet);
    }

    _jiangLiMapWidth = coinMapWidth();
    // The width also sets the delay between maps, so a width of 0 would repeat with no wait at
    // all.
    if (_jiangLiMapWidth > 0.0f) {
        // The first map is added by hand, since the repeat below waits one full map length before
        // its first call.
        createJiangLiGoldMap(_jiangLiNode);
        // Runs on _jiangLiNode, so removing that node with cleanup also ends the stream of maps.
        _jiangLiNode->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(_jiangLiMapWidth / kBonusCoinMapSpeed),
            engine::CallFuncN::create([this](engine::Node* node) { createJiangLiGoldMap(node); }))));
    }
    showChaoJiJiangLi();
}

// Adds one map just off the right edge and lets it remove itself after its travel. It reads
// _jiangLiMapWidth, which must be set first. The node passed in is ignored. If loading fails, this
// turn adds nothing and the repeat tries again at the next one.
void GameLayer::createJiangLiGoldMap(engine::Node*) {
    engine::TMXTiledMap* map = engine::TMXTiledMap::create(kCoinMapFile);
    if (map == nullptr) {
        return;
    }
    map->setPosition(engine::kDesignWidth, 0.0f);
    // Maps overlap in time and share this tag. With a map 2400 wide, a screen 800 wide and a speed
    // of 400, a map lives 3200 / 400 = 8 s while a new one comes every 6 s, so two are present for
    // 2 s.
    _jiangLiNode->addChild(map, kZCoinMap, kBonusCoinMapTag);
    // The next map starts at the right edge as this one's end reaches it; this one goes on until
    // its end has left the screen on the left.
    const float travel = _jiangLiMapWidth + engine::kDesignWidth;
    map->runAction(engine::Sequence::create(
        engine::MoveBy::create(travel / kBonusCoinMapSpeed, engine::Vec2(-travel, 0.0f)),
        engine::RemoveSelf::create()));
}

// Picks up a coin at the hero. The pickup point goes from layer to world coordinates,
// bonusCoinColumnAt turns it into a map, a column and a point inside that map, and the coins of
// that column are tested against the pickup box.
void GameLayer::collGoldJiangli() {
    const engine::Vec2 feet = _hero->getPosition();
    const MotionPoint pickup = coinPickupPoint({feet.x, feet.y});
    const BonusCoinColumn found =
        bonusCoinColumnAt(_jiangLiNode, convertToWorldSpace(engine::Vec2(pickup.x, pickup.y)));
    if (found.map == nullptr) {
        return;
    }
    // Built around the point inside the map, not the hero's layer position, because a coin's
    // bounding box is given in its parent's coordinates.
    const engine::Rect pickupBox = toRect(bonusCoinBox({found.inMap.x, found.inMap.y}, heroDucking()));
    forEachCoin(found.coins, found.column, [&](engine::Sprite* coin) {
        if (!coin->getBoundingBox().intersectsRect(pickupBox)) {
            return true;
        }
        coin->setVisible(false);
        addGold(1);
        return false;
    });
}

// During a dash, looks kCoinPullAhead in front of the hero and hands the coins of the column found
// there to pullCoin. Unlike collGoldJiangli there is no box test, and the callback returns true
// for every coin.
void GameLayer::collChongciGoldJiangli() {
    if (!_hero->_inChongCi) {
        return;
    }
    const engine::Vec2 hero = _hero->getPosition();
    const BonusCoinColumn found =
        bonusCoinColumnAt(_jiangLiNode, convertToWorldSpace(engine::Vec2(hero.x + kCoinPullAhead, hero.y)));
    if (found.map == nullptr) {
        return;
    }
    forEachCoin(found.coins, found.column, [&](engine::Sprite* coin) {
        pullCoin(coin, kCoinPullSeconds, kCoinPullSeconds, engine::RemoveSelf::create());
        return true;
    });
}

void GameLayer::showChaoJiJiangLi() {
    Banner::show(this, kBonusBanner);
}

// Runs when the stage timer ends. The node passed in is this layer, which carried the timer, so it
// is left alone and the stage is removed through _jiangLiNode.
void GameLayer::backOfJiangLi(engine::Node*) {
    _inJiangLi = false;
    tunResumeLayer(_world);
    if (_pauseItem != nullptr) {
        _pauseItem->setVisible(true);
    }
    startDash(kBonusDashSeconds);
    if (_jiangLiNode != nullptr) {
        // Takes the scenery, the coin maps still on their way and the repeat that creates them in
        // one step. The pointer is cleared next so that it does not outlive the node.
        _jiangLiNode->removeFromParentAndCleanup(true);
        _jiangLiNode = nullptr;
    }
    // Covers the whole screen in black at 220 of 255, about 86 percent, then fades over 1.5 s and
    // removes itself.
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, kExitShadeAlpha),
                                                           engine::kDesignWidth, engine::kDesignHeight);
    shade->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    shade->setPosition(0.0f, 0.0f);
    addChild(shade, kZBonus);
    shade->runAction(
        engine::Sequence::create(engine::FadeOut::create(kExitShadeSeconds), engine::RemoveSelf::create()));
    AppManager& profile = *AppManager::sharedInstance();
    profile.stopMusic(false);
    // The run chose its tune by the count of runs before it, and has counted itself since.
    profile.playMusic(profile.runCount % 2 == 1 ? "sound/game1.mp3" : "sound/game2.mp3", true);
}

} // namespace game
