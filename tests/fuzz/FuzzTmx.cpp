#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"
#include "engine/assets/TMXReader.h"
#include "engine/render/DrawList.h"
#include "engine/scene/TMXTiledMap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // External tilesets read the same bytes again, so the .tsx path is exercised too.
    const engine::TMXReader::FileLoader loader = [&input](const std::string&, std::string& out) {
        out = input;
        return true;
    };
    engine::TMXMapInfo info;
    if (!engine::TMXReader::parse(input.data(), input.size(), "map/fuzz.tmx", info, loader))
        return 0;

    // Whatever the reader accepts must also build, draw and answer tile questions safely
    // (tileset pictures are missing here, so tiles come from the placeholder).
    engine::TMXTiledMap* map = engine::TMXTiledMap::createWithInfo(info, "map/fuzz.tmx");
    engine::DrawList list;
    map->visit(list, engine::AffineTransform::IDENTITY);
    for (const engine::TMXLayerInfo& layerInfo : info.layers) {
        engine::TMXLayer* layer = map->getLayer(layerInfo.name);
        if (layer == nullptr)
            continue;
        for (int i = 0; i < 4; ++i) {
            const int column = layerInfo.width - 1 - i, row = i;
            (void)layer->getTileGIDAt(column, row);
            if (engine::Sprite* tile = layer->getTileAt(column, row))
                tile->setVisible(i % 2 == 0);
        }
    }
    list.clear();
    map->visit(list, engine::AffineTransform::IDENTITY);
    resetEngineQuietly();
    return 0;
}
