/*
 * Finds the coin maps among the scenery's children and picks the first, in child order, that lies
 * under a given point, searching afresh on every call.
 */
#include "game/run/BonusCoins.h"

#include "engine/scene/Node.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/motion/HeroBoxes.h"
#include "game/run/GameLayer.h"

namespace game {

std::vector<engine::TMXTiledMap*> bonusCoinMaps(const engine::Node* scenery) {
    std::vector<engine::TMXTiledMap*> maps;
    if (scenery == nullptr) {
        return maps;
    }
    for (engine::Node* child : scenery->getChildren()) {
        auto* map = dynamic_cast<engine::TMXTiledMap*>(child);
        if (map != nullptr && map->getTag() == kBonusCoinMapTag && GameLayer::coinLayer(map) != nullptr) {
            maps.push_back(map);
        }
    }
    return maps;
}

BonusCoinColumn bonusCoinColumnAt(const engine::Node* scenery, const engine::Vec2& world) {
    for (engine::TMXTiledMap* map : bonusCoinMaps(scenery)) {
        const engine::Vec2 inMap = map->convertToNodeSpace(world);
        const int column = GameLayer::coinColumn(map, inMap);
        // A point off either side of this map is no match, and the search goes on to the next one.
        // With no match at all the caller gets a null map and column -1.
        if (column >= 0 && inMap.x >= 0.0f) {
            return {map, GameLayer::coinLayer(map), column, inMap};
        }
    }
    return {};
}

MotionRect bonusCoinBox(MotionPoint pickupInMap, bool ducking) {
    return coinBox(pickupInMap, ducking, false);
}

} // namespace game
