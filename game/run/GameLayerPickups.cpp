// What the hero collects: coins, animals and pickups, by touch or pulled in during a dash or
// while the magnet is on; and the scores they make: gold, energy and the distance.

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/actors/Seater.h"
#include "game/actors/motion/HeroBoxes.h"
#include "game/core/AppManager.h"
#include "game/run/CoinTiles.h"
#include "game/run/GameLayer.h"
#include "game/run/HitShapes.h"

namespace game {
namespace {

// Turns contact between the hero and things in the two map pieces into gold, energy and goal
// progress. collGold and collEater handle touch, while collChongCiEater and collChongciGold act
// during a dash or magnet and pull things in. A pulled thing is scored when its flight starts, so
// the flight and its last leg in moveToHero are pure show. Positions pass through world space,
// because the hero lives on the layer and the coins and animals in scrolling pieces. updateMi
// works apart from these, from the scroll position alone.
constexpr float kFullEnergy = 100.0f;
constexpr float kBigMeal = 3.0f; // energy above this plays the big eating sound
constexpr float kBonusSeconds = 13.0f;
constexpr int kBonusStartedReport = 5;
constexpr int kUnitsPerMetre = 20;
constexpr int kMostGoldBlinks = 2;
constexpr float kPullIntoHeroSeconds = 0.05f;
// Height above the hero's feet at which pulled things end their last leg.
constexpr float kPullAboveFeet = 35.0f;
// Pulled things fly towards where the hero will be, the map scrolling on under them.
constexpr float kScrollLead = 350.0f;
constexpr float kEaterPullSeconds = 0.45f;
constexpr float kEaterPullSecondsMagnet = 0.2925f;
constexpr float kEaterPullFromX = 0.0f;
constexpr float kEaterPullToX = 500.0f;
constexpr float kCoinPullSeconds = 0.30f;
constexpr float kCoinPullSecondsMagnet = 0.18f;
// Longer than the coin's flight, so on arrival after 0.30 s the fade is three quarters done and
// the coin can still be seen.
constexpr float kCoinPullFadeSeconds = 0.4f;
constexpr float kCoinPullAboveFeet = 40.0f;
constexpr std::uint8_t kCoinPullOpacity = 50;

} // namespace

// Null for a missing piece, so callers can loop over both slots without checking them first.
engine::TMXLayer* GameLayer::coinLayer(engine::TMXTiledMap* piece) {
    return piece == nullptr ? nullptr : piece->getLayer("coin");
}

// With tiles 40 wide, x 130 gives 3.25 and so column 3. Callers treat a negative result as no
// column here, which also covers a point beyond the right edge or a tile width of 0.
int GameLayer::coinColumn(engine::TMXTiledMap* piece, const engine::Vec2& pointInPiece) {
    const float tileWidth = piece->getTileSize().width;
    if (tileWidth <= 0.0f) {
        return -1;
    }
    const int column = static_cast<int>(pointInPiece.x / tileWidth);
    return column < static_cast<int>(piece->getMapSize().width) ? column : -1;
}

// Takes at most one coin a call and returns 1, or -1 when none was touched. The pickup point goes
// from layer to world to piece coordinates, so that the box can be compared with the coins' own
// bounding boxes.
int GameLayer::collGold() {
    const engine::Vec2 feet = _hero->getPosition();
    const MotionPoint pickup = coinPickupPoint({feet.x, feet.y});
    const engine::Vec2 pickupWorld = convertToWorldSpace(engine::Vec2(pickup.x, pickup.y));
    for (engine::TMXTiledMap* piece : {_map1, _map2}) {
        engine::TMXLayer* coins = coinLayer(piece);
        if (coins == nullptr) {
            continue;
        }
        const engine::Vec2 p = piece->convertToNodeSpace(pickupWorld);
        const int column = coinColumn(piece, p);
        if (column < 0) {
            continue;
        }
        const engine::Rect box = toRect(coinBox({p.x, p.y}, heroDucking(), _hero->isInCar()));
        engine::Sprite* taken = nullptr;
        forEachCoin(coins, column, [&](engine::Sprite* coin) {
            if (!coin->getBoundingBox().intersectsRect(box)) {
                return true;
            }
            // The coin is only noted here and the walk stopped; hiding and scoring follow once the
            // walk is over.
            taken = coin;
            return false;
        });
        if (taken != nullptr) {
            taken->setVisible(false);
            addGold(1);
            showGoldBlink(taken->getPositionX(), taken->getPositionY());
            return 1;
        }
    }
    return -1;
}

// Handles one animal a call, searching from the newest entry back, and returns 1 for a hit or -1
// for none.
int GameLayer::collEater() {
    const engine::Rect heroBox = toRect(animalBox(heroFeet(), heroDucking(), _hero->isInCar()));
    for (std::size_t i = _eaters.size(); i-- > 0;) {
        Seater* eater = _eaters[i].get();
        const std::optional<engine::Rect> box = eaterHitBox(*eater);
        if (!box || !inTestedBand(box->getMinX()) || !eater->isVisible()) {
            continue;
        }
        if (!heroBox.intersectsRect(*box)) {
            continue;
        }
        if (eater->hasBigEffect()) {
            engine::Sprite* picture = eater->_sprite;
            const engine::Size size = picture->getContentSize();
            const engine::Vec2 spot =
                picture->convertToWorldSpace(engine::Vec2(0.3f * size.width, 0.5f * size.height));
            showMaoTouBlink(spot.x, spot.y);
        }
        addNengLiangPer(eater->_addNengLiang);
        // The animal stays in _eaters until its piece is replaced; being hidden is what keeps the
        // visibility test above from letting it score again.
        eater->setVisible(false);
        updateLevRw(eater->_type);
        switch (eater->power()) {
        case Seater::Power::RUSH:
            startDash(Seater::kRushSeconds);
            break;
        case Seater::Power::MAGNET:
            _hero->showCishi(Seater::kMagnetSeconds);
            break;
        case Seater::Power::NONE:
            break;
        }
        return 1;
    }
    return -1;
}

// Pulls in one animal a call, the last one in the list that is visible and strictly between x 0
// and 500 in world space. It gives its energy and counts towards the goals, but its power is not
// applied on this path.
void GameLayer::collChongCiEater() {
    if (!_hero->_inChongCi && !_hero->_inCishi) {
        return;
    }
    // With dash and magnet both on, the shorter magnet time wins.
    const float t = _hero->_inCishi ? kEaterPullSecondsMagnet : kEaterPullSeconds;
    for (std::size_t i = _eaters.size(); i-- > 0;) {
        // A copy of the pointer, not a reference: the erase below destroys the list entry while
        // the animal is still needed.
        const engine::RefPtr<Seater> eater = _eaters[i];
        if (eater->getParent() == nullptr) {
            continue;
        }
        const engine::Vec2 at = eater->getParent()->convertToWorldSpace(eater->getPosition());
        if (at.x <= kEaterPullFromX || at.x >= kEaterPullToX || !eater->isVisible()) {
            continue;
        }
        addNengLiangPer(eater->_addNengLiang);
        updateLevRw(eater->_type);
        // Off the list, the animal can no longer be touched or pulled a second time during its
        // flight.
        _eaters.erase(_eaters.begin() + static_cast<std::ptrdiff_t>(i));
        const engine::Vec2 hero = _hero->getPosition();
        // The target is fixed in the piece, which keeps moving left, so it is set ahead of the
        // hero: 350 * 0.45 = 157.5 in a dash, about 102 with the magnet.
        const engine::Vec2 target = eater->getParent()->convertToNodeSpace(
            convertToWorldSpace(engine::Vec2(hero.x + kScrollLead * t, hero.y)));
        eater->runAction(engine::Sequence::create(
            engine::MoveTo::create(t, target),
            engine::CallFuncN::create([this](engine::Node* node) { moveToHero(node); })));
        return;
    }
}

// Pulls the whole coin column that lies kCoinPullAhead in front of the hero, looking in both
// pieces because that point may fall in either.
void GameLayer::collChongciGold() {
    if (!_hero->_inChongCi && !_hero->_inCishi) {
        return;
    }
    const float t = _hero->_inCishi ? kCoinPullSecondsMagnet : kCoinPullSeconds;
    const engine::Vec2 hero = _hero->getPosition();
    const engine::Vec2 aheadWorld = convertToWorldSpace(engine::Vec2(hero.x + kCoinPullAhead, hero.y));
    for (engine::TMXTiledMap* piece : {_map1, _map2}) {
        engine::TMXLayer* coins = coinLayer(piece);
        if (coins == nullptr) {
            continue;
        }
        const int column = coinColumn(piece, piece->convertToNodeSpace(aheadWorld));
        if (column < 0) {
            continue;
        }
        forEachCoin(coins, column, [&](engine::Sprite* coin) {
            pullCoin(coin, t, kCoinPullFadeSeconds,
                     engine::CallFuncN::create([this](engine::Node* node) { moveToHero(node); }));
            return true;
        });
    }
}

// Hides and scores the coin at once, then flies a copy on the layer. The copy does not scroll with
// the piece, so its target needs no lead. The caller's arrival action has to see to the copy's
// removal, as moveToHero does.
void GameLayer::pullCoin(engine::Sprite* coin, float seconds, float fadeSeconds,
                         engine::FiniteTimeAction* arrival) {
    coin->setVisible(false);
    addGold(1);
    const engine::Vec2 hero = _hero->getPosition();
    engine::Sprite* flying = engine::Sprite::createWithSpriteFrame(coin->getSpriteFrame());
    // Anchored at the lower left to match the corner converted on the next line; a centred anchor
    // would shift the copy by half its size.
    flying->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    flying->setPosition(convertToNodeSpace(coin->convertToWorldSpace(engine::Vec2(0.0f, 0.0f))));
    addChild(flying, kZEffect);
    flying->runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds, engine::Vec2(hero.x, hero.y + kCoinPullAboveFeet)), arrival));
    flying->runAction(engine::FadeTo::create(fadeSeconds, kCoinPullOpacity));
}

// Aims again at where the hero is now, since he may have moved during the first flight, then
// removes the node. Converting to the parent's space lets it serve animals in a piece and coins on
// the layer alike.
void GameLayer::moveToHero(engine::Node* node) {
    if (node->getParent() == nullptr) {
        return;
    }
    const engine::Vec2 hero = _hero->getPosition();
    const engine::Vec2 target = node->getParent()->convertToNodeSpace(
        convertToWorldSpace(engine::Vec2(hero.x, hero.y + kPullAboveFeet)));
    node->runAction(engine::Sequence::create(engine::MoveTo::create(kPullIntoHeroSeconds, target),
                                             engine::RemoveSelf::create()));
}

void GameLayer::addGold(int n) {
    _runGold += n;
    if (_goldLabel != nullptr) {
        _goldLabel->setString(std::to_string(_runGold));
    }
    AppManager::sharedInstance()->playSound("sound/gold.mp3", false);
}

// Energy of exactly 3 still plays the small sound. At 98, a gain of 5 reaches 103, so the total
// drops to 0 and the bonus starts.
void GameLayer::addNengLiangPer(float energy) {
    AppManager& profile = *AppManager::sharedInstance();
    profile.playSound(energy > kBigMeal ? "sound/eaterBig.mp3" : "sound/eaterSmall.mp3", false);
    _nengLiang += energy;
    if (_nengLiang < kFullEnergy) {
        _nengLiangBar->setPercentage(_nengLiang);
        return;
    }
    // A full bar starts the bonus stage; what went beyond 100 is lost.
    _nengLiang = 0.0f;
    gotoJiangLi();
    // The stored energy is already 0; the bar alone runs down over the 13 seconds.
    _nengLiangBar->runAction(engine::ProgressFromTo::create(kBonusSeconds, 99.999f, 0.0f));
    profile.updateRW_4_other(kBonusStartedReport);
}

// The world moves left, so its x is negated: at -1010 the distance is 50.5, cut to 50. A course
// shows what is left of its length, other runs what has been covered, and values below 1 show as
// 0.
void GameLayer::updateMi() {
    const int d = static_cast<int>(-_world->getPositionX() / static_cast<float>(kUnitsPerMetre));
    _runMi = _moshi == kCourse ? _levMapNum * kMetresPerMap - d : d;
    if (_runMi < 1) {
        _runMi = 0;
    }
    _miLabel->setString(std::to_string(_runMi));
}

// While two sparkles are alive, further coins get none. The count goes down again in
// removeGoldBlink, so that callback has to run once for each sparkle.
void GameLayer::showGoldBlink(float, float y) {
    if (_goldBlinkNum >= kMostGoldBlinks) {
        return;
    }
    _goldBlinkNum += 1;
    engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create("effect/jinB_1.plist");
    // At the hero's x whatever x the coin had: the sparkle trails behind the hero.
    sparkle->setPosition(static_cast<float>(_heroX), y);
    addChild(sparkle, kZEffect);
    sparkle->runAction(engine::MoveBy::create(1.0f, engine::Vec2(-250.0f, 0.0f)));
    sparkle->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.5f),
        engine::CallFuncN::create([this](engine::Node* node) { removeGoldBlink(node); })));
}

void GameLayer::removeGoldBlink(engine::Node* node) {
    _goldBlinkNum -= 1;
    node->removeFromParentAndCleanup(true);
}

// Has no limit on how many run at once, so it needs no counter and removes itself after 2 seconds.
void GameLayer::showMaoTouBlink(float x, float y) {
    engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create("effect/bigtou_1.plist");
    sparkle->setPosition(x, y);
    addChild(sparkle, kZEffect);
    sparkle->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create()));
}

} // namespace game
