#include "game/run/autoplay/RunSight.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionInterval.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/actors/Seater.h"
#include "game/actors/Szhangai.h"
#include "game/run/BonusCoins.h"
#include "game/run/BossKind.h"
#include "game/run/GameLayer.h"
#include "game/run/HitShapes.h"

namespace game {
namespace {

// Things left of this have passed the hero for good: it is lost once pushed past -60.
constexpr double kBehindX = -120;
// A missile that moved further than this in one frame is a new one in an old one's place.
constexpr double kMissileJumpLimit = 60;
constexpr int kRushKind = 24;

MotionRect toMotion(const engine::Rect& rect) {
    return {rect.getMinX(), rect.getMinY(), rect.size.width, rect.size.height};
}

bool withinReach(double left, double right, double until) {
    return right >= kBehindX && left <= until;
}

void lookAtRoads(RunSight& sight, const GameLayer& run, double until) {
    for (const RoadGroup& group : run.roadGroups()) {
        std::vector<MotionRect> kept;
        for (const MotionRect& road : group.roads) {
            if (withinReach(road.x + group.offsetX, road.right() + group.offsetX, until)) {
                kept.push_back(road);
            }
        }
        sight.addRoads(std::move(kept), group.offsetX, group.offsetY, group.feetOnly);
    }
}

void lookAtRocks(RunSight& sight, const GameLayer& run, double until) {
    for (const engine::RefPtr<Szhangai>& rock : run.rocks()) {
        if (!rock->isVisible()) {
            continue;
        }
        const std::optional<RockHitShape> shape = rockHitShape(*rock);
        if (!shape) {
            continue;
        }
        if (shape->points) {
            for (const engine::Vec2& point : shape->bolt) {
                if (withinReach(point.x, point.x, until)) {
                    sight.hazards.push_back({point.x, point.y, 0, 0});
                }
            }
            continue;
        }
        // A rock that walks or rolls is feared over the whole stretch it moves along.
        MotionRect box = toMotion(shape->box);
        const Szhangai::Sweep sweep = rock->sweep();
        const double atX = rock->getPositionX();
        box.x += sweep.left - atX;
        box.w += sweep.right - sweep.left;
        if (withinReach(box.x, box.right(), until)) {
            sight.hazards.push_back(box);
        }
    }
}

void lookAtMissiles(RunSight& sight, const GameLayer& run, const MissileWatch& watch) {
    for (const engine::RefPtr<engine::Node>& missile : run._feiDans) {
        sight.missiles.push_back({toMotion(feiDanHitBox(*missile)), watch.speedOf(missile.get()), false});
    }
    // Bullets stop hurting once the run is over.
    if (!run._inBoss || run._runOver) {
        return;
    }
    for (const engine::RefPtr<engine::Node>& bullet : run._bossBuls) {
        sight.missiles.push_back({toMotion(bossBulletHitBox(*bullet)), watch.speedOf(bullet.get()), true});
    }
    const double comingIn = RunSight::bulletComingIn(run);
    const BossKind* kind = bossKind(run._levNum);
    engine::SpriteFrame* picture =
        kind == nullptr ? nullptr
                        : engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kind->bullet);
    if (comingIn < 0 || picture == nullptr || sight.frameDt <= 0) {
        return;
    }
    const double travel = kBossBulletTravel * sight.frameDt;
    SightMissile coming{toMotion(bossBulletHitBox(kind->bulletStart, picture->getOriginalSize())),
                        travel / kBossBulletSeconds, true, 0, 0};
    coming.slowestX = travel / (kBossBulletSeconds + kBossBulletSecondsSpread);
    coming.launchIn = 1 + static_cast<int>(std::ceil(comingIn / sight.frameDt));
    sight.missiles.push_back(coming);
}

bool coinShows(engine::TMXLayer& coins, int column, int row) {
    if (coins.getTileGIDAt(column, row) == 0) {
        return false;
    }
    // The coin test turns a coin into a sprite of its own once it has looked at it, and hides
    // that sprite when the coin is taken; a coin never looked at is still drawn by the layer.
    const int width = static_cast<int>(coins.getLayerSize().width);
    const engine::Node* sprite = coins.getChildByTag(row * width + column);
    return sprite == nullptr || sprite->isVisible();
}

// The columns of a coin layer within reach, each cut to begin no further left than `from`: a
// column over which another one already lies is not where the pickup looks.
void addCoinColumns(RunSight& sight, engine::TMXLayer& coins, double from, double until) {
    const engine::Vec2 origin = coins.convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    const engine::Size tile = coins.getMapTileSize();
    const int columns = static_cast<int>(coins.getLayerSize().width);
    const int rows = static_cast<int>(coins.getLayerSize().height);
    const double behind = std::max(kBehindX, from);
    const int first = std::max(0, static_cast<int>(std::floor((behind - origin.x) / tile.width)));
    const int last = std::min(columns - 1, static_cast<int>(std::floor((until - origin.x) / tile.width)));
    for (int column = first; column <= last; ++column) {
        const double left = origin.x + column * tile.width;
        const double right = left + tile.width;
        if (right <= from) {
            continue;
        }
        SightCoinColumn found{std::max(left, from), right - std::max(left, from), {}};
        for (int row = 0; row < rows; ++row) {
            if (!coinShows(coins, column, row)) {
                continue;
            }
            const engine::Vec2 at = coins.getPositionAt(column, row);
            found.coins.push_back(
                {{origin.x + at.x, origin.y + at.y, tile.width, tile.height}, sight.coinCount++});
        }
        sight.coinColumns.push_back(std::move(found));
    }
}

void lookAtCoins(RunSight& sight, const GameLayer& run, double until) {
    for (int slot : {1, 2}) {
        engine::TMXTiledMap* piece = run.piece(slot);
        engine::TMXLayer* coins = piece == nullptr ? nullptr : piece->getLayer("coin");
        if (coins != nullptr) {
            addCoinColumns(sight, *coins, kBehindX, until);
        }
    }
    std::sort(sight.coinColumns.begin(), sight.coinColumns.end(),
              [](const SightCoinColumn& a, const SightCoinColumn& b) { return a.left < b.left; });
}

// The pickup looks in the oldest coin map under it, so where an older map still lies a newer
// one is not looked in.
void lookAtBonusCoins(RunSight& sight, const GameLayer& run, double until) {
    double coveredTo = kBehindX;
    for (engine::TMXTiledMap* map : bonusCoinMaps(run._jiangLiNode)) {
        engine::TMXLayer* coins = GameLayer::coinLayer(map);
        addCoinColumns(sight, *coins, coveredTo, until);
        const double right = map->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)).x +
                             coins->getLayerSize().width * coins->getMapTileSize().width;
        coveredTo = std::max(coveredTo, right);
    }
}

void lookAtEaters(RunSight& sight, const GameLayer& run, double until) {
    int index = 0;
    for (const engine::RefPtr<Seater>& eater : run.eaters()) {
        if (!eater->isVisible()) {
            continue;
        }
        const std::optional<engine::Rect> box = eaterHitBox(*eater);
        if (!box || !withinReach(box->getMinX(), box->getMaxX(), until)) {
            continue;
        }
        sight.eaters.push_back({toMotion(*box), eater->_type, index++, eater->_type == kRushKind, false});
    }
    for (const engine::Node* seed : RunSight::restingSeeds(run)) {
        const engine::Rect box = seedHitBox(*seed);
        if (withinReach(box.getMinX(), box.getMaxX(), until)) {
            sight.eaters.push_back({toMotion(box), 0, index++, false, true});
        }
    }
}

} // namespace

void RunSight::addRoads(std::vector<MotionRect> pieceRoads, double offsetX, double offsetY, bool feetOnly) {
    roadStore.push_back(std::move(pieceRoads));
    // Moving the inner lists along when the outer one grows keeps every span valid.
    roads.push_back(RoadGroup{roadStore.back(), offsetX, offsetY, feetOnly});
}

double RunSight::bulletComingIn(const GameLayer& run) {
    if (!run._inBoss || run._runOver || run._bossKuangNu || run._boss == nullptr) {
        return -1;
    }
    const auto remaining = [&](int tag) {
        const auto* timer = dynamic_cast<const engine::ActionInterval*>(run._boss->getActionByTag(tag));
        if (timer == nullptr || timer->isDone()) {
            return -1.0;
        }
        return std::max(0.0, static_cast<double>(timer->getDuration()) - timer->getElapsed());
    };
    const double windingUp = remaining(GameLayer::kBossBulletAction);
    if (windingUp >= 0) {
        return windingUp;
    }
    // Between attacks a player who knows the boss's rhythm counts on the next one.
    const BossKind* kind = bossKind(run._levNum);
    const double nextAttack = remaining(GameLayer::kBossFireAction);
    return kind == nullptr || nextAttack < 0 ? -1 : nextAttack + kind->bulletDelay;
}

std::vector<const engine::Node*> RunSight::restingSeeds(const GameLayer& run) {
    std::vector<const engine::Node*> seeds;
    if (!run._inBoss) {
        return seeds;
    }
    for (const engine::RefPtr<engine::Node>& crate : run._bulMakes) {
        const engine::Node* seed = crate->getChildByTag(GameLayer::kSeedTag);
        // A seed still flying up out of its crate has not shown where it stops.
        if (seed != nullptr && seed->isVisible() && seed->getNumberOfRunningActions() == 0) {
            seeds.push_back(seed);
        }
    }
    return seeds;
}

RunSight RunSight::look(const GameLayer& run, double frameDt, const MissileWatch& missiles, double reach) {
    RunSight sight;
    const Hero& hero = *run.hero();
    const engine::Vec2 at = hero.getPosition();
    sight.hero = {{at.x, at.y}, {run._velocity.x, run._velocity.y}, static_cast<HeroState>(hero._state)};
    sight.homeX = run._heroX;
    sight.duckHeld = run._duckHeld;
    sight.dashing = hero._inChongCi;
    sight.guarded = hero._hurtGuard;
    sight.inCar = hero.isInCar();
    sight.frameDt = frameDt;
    const double until = sight.homeX + reach;
    lookAtRoads(sight, run, until);
    if (run._inJiangLi) {
        // The stage's road stands still under the coin maps that stream by; the frozen world
        // behind it neither hurts nor feeds.
        sight.bonusStage = true;
        sight.scrollStep = kBonusCoinMapSpeed * frameDt;
        lookAtBonusCoins(sight, run, until);
        return sight;
    }
    sight.scrollStep = kWorldScrollSpeed * frameDt;
    sight.roadStep = sight.scrollStep;
    lookAtRocks(sight, run, until);
    std::sort(sight.hazards.begin(), sight.hazards.end(),
              [](const MotionRect& a, const MotionRect& b) { return a.x < b.x; });
    lookAtMissiles(sight, run, missiles);
    lookAtCoins(sight, run, until);
    lookAtEaters(sight, run, until);
    return sight;
}

void MissileWatch::watch(const GameLayer& run) {
    std::vector<Seen> now;
    now.reserve(run._feiDans.size() + run._bossBuls.size());
    std::vector<const engine::Node*> flying;
    for (const engine::RefPtr<engine::Node>& missile : run._feiDans) {
        flying.push_back(missile.get());
    }
    for (const engine::RefPtr<engine::Node>& bullet : run._bossBuls) {
        flying.push_back(bullet.get());
    }
    for (const engine::Node* missile : flying) {
        const double x = missile->getPositionX();
        double speed = 0;
        for (const Seen& before : _seen) {
            if (before.missile == missile && std::abs(x - before.x) < kMissileJumpLimit) {
                speed = x - before.x;
            }
        }
        now.push_back({missile, x, speed});
    }
    _seen = std::move(now);
}

std::size_t MissileWatch::known() const {
    return static_cast<std::size_t>(
        std::count_if(_seen.begin(), _seen.end(), [](const Seen& seen) { return seen.speedX != 0; }));
}

double MissileWatch::speedOf(const void* missile) const {
    for (const Seen& seen : _seen) {
        if (seen.missile == missile) {
            return seen.speedX;
        }
    }
    return 0;
}

} // namespace game
