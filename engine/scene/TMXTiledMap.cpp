/*
 * Turns TMX data into a node tree. create() reads the file and passes the result to
 * createWithInfo(), and both end in init(), which does all the building. init() adds the tile
 * layers as children but keeps the object groups in a list of its own, outside the tree. The
 * lookups by name walk those two collections and return the first match.
 */
#include "engine/scene/TMXTiledMap.h"

#include <algorithm>
#include <memory>

#include "engine/assets/TMXReader.h"
#include "engine/base/Log.h"

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& path) {
    TMXMapInfo info;
    TMXReader::readFile(path, info); // a failure leaves an empty map, already reported
    return createWithInfo(info, path);
}

TMXTiledMap* TMXTiledMap::createWithInfo(const TMXMapInfo& info, const std::string& name) {
    return createAutoreleased<TMXTiledMap>(info, name);
}

bool TMXTiledMap::init(const TMXMapInfo& info, const std::string& name) {
    if (!Node::init())
        return false;
    _name = name;
    _mapSize = Size(static_cast<float>(info.width), static_cast<float>(info.height));
    _tileSize = Size(static_cast<float>(info.tileWidth), static_cast<float>(info.tileHeight));
    _properties = info.properties;
    // Tiles times tile size: a map of 20 by 10 tiles of 32 by 32 gets a content size of 640 by
    // 320.
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));

    auto sources = std::make_shared<std::vector<TMXTileSource>>();
    sources->reserve(info.tilesets.size());
    for (const TMXTilesetInfo& tileset : info.tilesets)
        sources->emplace_back(tileset);
    // TMXTileSource::find() needs its sources sorted by first GID, so this must happen before the
    // layers get the list. The sort is stable, so tilesets with equal first GIDs stay in file
    // order.
    std::stable_sort(sources->begin(), sources->end(), [](const TMXTileSource& a, const TMXTileSource& b) {
        return a.getFirstGid() < b.getFirstGid();
    });
    const std::shared_ptr<const std::vector<TMXTileSource>> shared = sources;

    int z = 0;
    for (const TMXLayerInfo& layerInfo : info.layers) {
        // z advances only when a layer was made: if the second of three layers fails, the others
        // get 0 and 1.
        if (TMXLayer* layer = TMXLayer::create(layerInfo, shared, _tileSize))
            addChild(layer, z++);
    }
    for (const TMXObjectGroupInfo& groupInfo : info.objectGroups) {
        if (TMXObjectGroup* group = TMXObjectGroup::create(groupInfo))
            _objectGroups.emplace_back(group);
    }
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
    for (Node* child : getChildren()) {
        // Children that are not tile layers are skipped by the cast.
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer != nullptr && layer->getLayerName() == layerName)
            return layer;
    }
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) {
    for (const RefPtr<TMXObjectGroup>& group : _objectGroups) {
        if (group->getGroupName() == groupName)
            return group.get();
    }
    // A name that was missing before gets the same empty group again, without a second log line.
    if (const auto it = _missingGroups.find(groupName); it != _missingGroups.end())
        return it->second.get();
    log(LogLevel::Warn, "%s: no object group \"%s\"; it reads as empty", _name.c_str(), groupName.c_str());
    TMXObjectGroupInfo empty;
    empty.name = groupName;
    TMXObjectGroup* group = TMXObjectGroup::create(empty);
    _missingGroups[groupName] = group;
    return group;
}

Value TMXTiledMap::getProperty(const std::string& name) const {
    const auto it = _properties.find(name);
    return it == _properties.end() ? Value() : it->second;
}

} // namespace engine
