// What hurts the hero: obstacles and missiles, tested once a frame after the hero has moved.

#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"
#include "game/actors/Szhangai.h"
#include "game/actors/motion/HeroBoxes.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/run/HitShapes.h"

namespace game {
namespace {

constexpr int kMissileDamage = 30;

} // namespace

engine::Rect GameLayer::toRect(const MotionRect& box) {
    return engine::Rect(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                        static_cast<float>(box.h));
}

// Returns the shared area, or the zero rectangle when there is none. For (0, 0, 10, 10) and (6, 4,
// 10, 10) it is (6, 4, 4, 6).
engine::Rect GameLayer::intersectsRect(const engine::Rect& a, const engine::Rect& b) {
    if (!a.intersectsRect(b)) {
        return engine::Rect::ZERO;
    }
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    return engine::Rect(left, bottom, std::min(a.getMaxX(), b.getMaxX()) - left,
                        std::min(a.getMaxY(), b.getMaxY()) - bottom);
}

MotionPoint GameLayer::heroFeet() const {
    const engine::Vec2 at = _hero->getPosition();
    return {at.x, at.y};
}

bool GameLayer::heroDucking() const {
    return _hero->_state == Hero::STATE_DUCK;
}

// Returns 1 for a hit and -1 for none, which is also the answer while the hurt guard is on. The
// first hit ends the search, so one call hurts the hero once at most.
int GameLayer::collRock() {
    if (_hero->_hurtGuard) {
        return -1;
    }
    const engine::Rect heroBox = toRect(obstacleBox(heroFeet(), heroDucking(), _hero->isInCar()));
    // Counting down inside the condition lets the unsigned index stop at 0 and skips an empty
    // list.
    for (std::size_t i = _rocks.size(); i-- > 0;) {
        Szhangai* rock = _rocks[i].get();
        const std::optional<RockHitShape> shape = rockHitShape(*rock);
        // An obstacle without a hit shape, outside the tested band or hidden cannot hurt, and is
        // passed over before the overlap tests.
        if (!shape || !inTestedBand(shape->left) || !rock->isVisible()) {
            continue;
        }
        // A shape made of points hits as soon as one point lies in the hero's box. This branch
        // never smashes the obstacle, even when the hero could.
        if (shape->points) {
            for (const engine::Vec2& point : shape->bolt) {
                if (heroBox.containsPoint(point)) {
                    _hero->hurt(rock->_hurtNum);
                    return 1;
                }
            }
            continue;
        }
        if (!heroBox.intersectsRect(shape->box)) {
            continue;
        }
        // Smashing takes the obstacle out of the list and the scene, so its damage is read first.
        const int damage = rock->_hurtNum;
        if (_hero->smashesObstacles()) {
            // The type is passed on before removeRock, which may free the obstacle. It counts for
            // the missions and, in a course level, for the goals.
            updateLevRw(rock->_type);
            removeRock(rock);
            AppManager::sharedInstance()->playSound("sound/cash.mp3", false);
        }
        // Called for a smashed obstacle too, with the damage saved above.
        _hero->hurt(damage);
        return 1;
    }
    return -1;
}

void GameLayer::removeRock(Szhangai* obstacle) {
    // Everything the explosion needs is read while the obstacle is still alive.
    const Szhangai::Boom boom = obstacle->boomSize();
    // The node's own position serves as the centre only when there is no sprite to measure.
    engine::Vec2 centre = obstacle->getPosition();
    if (obstacle->_sprite != nullptr) {
        const engine::Size size = obstacle->_sprite->getContentSize();
        centre = obstacle->_sprite->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    // Holds the obstacle through both removals. Erasing it from the list drops one reference and
    // leaving the scene another, and without this one it could be gone too early.
    const engine::RefPtr<Szhangai> keep(obstacle);
    std::erase_if(_rocks,
                  [obstacle](const engine::RefPtr<Szhangai>& rock) { return rock.get() == obstacle; });
    obstacle->removeFromParentAndCleanup(true);
    if (boom != Szhangai::BOOM_NONE) {
        showBoom(boom, centre.x, centre.y);
    }
}

// Works like collRock with the same return values, but a missile that hits is used up whatever
// state the hero is in.
int GameLayer::collFeiDan() {
    if (_hero->_hurtGuard) {
        return -1;
    }
    const engine::Rect heroBox = toRect(missileBox(heroFeet(), heroDucking()));
    for (std::size_t i = _feiDans.size(); i-- > 0;) {
        // A counted copy rather than a reference into the list, because the entry is erased below
        // while the missile is still needed.
        const engine::RefPtr<engine::Node> missile = _feiDans[i];
        const engine::Vec2 at = missile->getPosition();
        const engine::Rect box = feiDanHitBox(*missile);
        if (!heroBox.intersectsRect(box)) {
            continue;
        }
        // Erasing by index is fine here because the function returns before the loop looks at the
        // list again.
        _feiDans.erase(_feiDans.begin() + static_cast<std::ptrdiff_t>(i));
        missile->removeFromParentAndCleanup(true);
        showBoom(Szhangai::BOOM_SMALL, at.x, at.y);
        _hero->hurt(kMissileDamage);
        return 1;
    }
    return -1;
}

} // namespace game
