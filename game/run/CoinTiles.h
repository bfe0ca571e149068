#pragma once
// The coins of a coin layer's column, as every coin pickup of a run reads them.

#include "engine/scene/Sprite.h"
#include "engine/scene/TMXLayer.h"

namespace game {

/// Calls visit with each coin still showing in a column of a coin layer, from the top row (0)
/// to the bottom row (the layer's height minus 1), until visit returns false.
template <class Visit> void forEachCoin(engine::TMXLayer* coins, int column, Visit visit) {
    const int rows = static_cast<int>(coins->getLayerSize().height);
    for (int row = 0; row < rows; ++row) {
        if (coins->getTileGIDAt(column, row) == 0) {
            continue;
        }
        engine::Sprite* coin = coins->getTileAt(column, row);
        if (coin == nullptr || !coin->isVisible()) {
            continue;
        }
        if (!visit(coin)) {
            return;
        }
    }
}

} // namespace game
