/*
 * Turns the pictures of obstacles, eaters, missiles, boss bullets and seeds into the rectangles or
 * points that collision tests compare. Most functions first carry the actor's position into world
 * space through its parent, then cut a share of the picture's size around that point. Obstacles
 * and eaters may have no picture or parent and then give no shape; the functions for bullets and
 * seeds expect a parent to be there.
 */
#include "game/run/HitShapes.h"

#include "engine/scene/Sprite.h"
#include "game/actors/Seater.h"
#include "game/actors/Szhangai.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

constexpr int kLightning = 6;
// An obstacle hurts through a narrow upright part of its picture.
constexpr float kRockWidthShare = 0.12f;
constexpr float kRockHeightShare = 0.6f;
constexpr float kRockLeftShare = 0.3f;
constexpr float kBoltPoints[] = {0.1f, 0.5f, 0.9f};
// A missile's box is a little smaller than its picture, shifted back and down.
constexpr float kMissileLeftShare = 0.4f;
constexpr float kMissileBottomShare = 0.4f;
constexpr float kMissileWidthShare = 0.6f;
constexpr float kMissileHeightShare = 0.7f;
// A boss bullet hurts through the middle of its picture.
constexpr float kBulletBoxShare = 0.7f;

} // namespace

// Both ends are exclusive, so a box that begins exactly on a limit is not tested.
bool inTestedBand(float left) {
    return left > GameLayer::kTestedFromX && left < GameLayer::kTestedToX;
}

std::optional<RockHitShape> rockHitShape(const Szhangai& rock) {
    const engine::Sprite* picture = rock._sprite;
    if (picture == nullptr || rock.getParent() == nullptr) {
        return std::nullopt;
    }
    const engine::Vec2 at = rock.getParent()->convertToWorldSpace(rock.getPosition());
    const engine::Size size = picture->getContentSize();
    const engine::Vec2 anchor = picture->getAnchorPoint();
    RockHitShape shape;
    // With a picture 100 wide and an anchor of 0.5, the left edge lies 15 units left of the
    // obstacle's position and the box below is 12 wide, so it spans -15 to -3.
    shape.left = at.x - kRockLeftShare * size.width * anchor.x;
    // Lightning returns before the box is filled in, so a caller must look at points before it
    // reads box.
    if (rock._type == kLightning) {
        shape.points = true;
        for (std::size_t i = 0; i < shape.bolt.size(); ++i) {
            // Converting through the picture itself, not the parent, is what carries its rotation
            // into the points.
            shape.bolt[i] =
                picture->convertToWorldSpace(engine::Vec2(size.width / 2.0f, kBoltPoints[i] * size.height));
        }
        return shape;
    }
    shape.box = engine::Rect(shape.left, at.y - size.height * anchor.y, kRockWidthShare * size.width,
                             kRockHeightShare * size.height);
    return shape;
}

std::optional<engine::Rect> eaterHitBox(const Seater& eater) {
    const engine::Sprite* picture = eater._sprite;
    if (picture == nullptr || eater.getParent() == nullptr) {
        return std::nullopt;
    }
    const engine::Vec2 at = eater.getParent()->convertToWorldSpace(eater.getPosition());
    const engine::Size size = picture->getContentSize();
    const float share = eater.boxScale();
    return engine::Rect(at.x - share * size.width / 2.0f, at.y - share * size.height / 2.0f,
                        share * size.width, share * size.height);
}

engine::Rect feiDanHitBox(const engine::Node& missile) {
    const engine::Vec2 at = missile.getPosition();
    const engine::Size size = missile.getContentSize();
    // For a picture of 100 by 100 the box runs from 40 left to 20 right of the position, and from
    // 40 below to 30 above. The position is used unconverted, so it is in the parent's
    // coordinates.
    return engine::Rect(at.x - kMissileLeftShare * size.width, at.y - kMissileBottomShare * size.height,
                        kMissileWidthShare * size.width, kMissileHeightShare * size.height);
}

engine::Rect bossBulletHitBox(const engine::Node& bullet) {
    return bossBulletHitBox(bullet.getParent()->convertToWorldSpace(bullet.getPosition()),
                            bullet.getContentSize());
}

engine::Rect bossBulletHitBox(engine::Vec2 at, engine::Size picture) {
    const engine::Size size = picture * kBulletBoxShare;
    return engine::Rect(at.x - size.width / 2.0f, at.y - size.height / 2.0f, size.width, size.height);
}

engine::Rect seedHitBox(const engine::Node& seed) {
    const engine::Vec2 at = seed.getParent()->convertToWorldSpace(seed.getPosition());
    const engine::Size size = seed.getContentSize();
    return engine::Rect(at.x - size.width / 2.0f, at.y - size.height / 2.0f, size.width, size.height);
}

} // namespace game
