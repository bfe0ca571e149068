#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/TMXMapInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXObjectGroup.h"

namespace engine {

// An orthogonal TMX map: its tile layers as child nodes (in file order) and its object
// groups. A missing or broken map gives an empty map (one log line), never null.
class TMXTiledMap : public Node {
  public:
    // Loads the map at `path` (relative to the asset root).
    static TMXTiledMap* create(const std::string& path);
    // Builds a map from data already read; `name` is used in log lines.
    static TMXTiledMap* createWithInfo(const TMXMapInfo& info, const std::string& name);

    // The tile layer with that name, or null.
    TMXLayer* getLayer(const std::string& layerName) const;
    // The object group with that name. An unknown name logs once and gives an empty group,
    // so a piece without a group reads as a piece with nothing in it.
    TMXObjectGroup* getObjectGroup(const std::string& groupName);
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return _objectGroups; }
    // Size in tiles.
    const Size& getMapSize() const { return _mapSize; }
    // Size of one tile in design units.
    const Size& getTileSize() const { return _tileSize; }
    const ValueMap& getProperties() const { return _properties; }
    // A custom map property, or a null value.
    Value getProperty(const std::string& name) const;

    TMXTiledMap() = default;
    using Node::init;
    bool init(const TMXMapInfo& info, const std::string& name);

  private:
    std::string _name;
    Size _mapSize;
    Size _tileSize;
    std::vector<RefPtr<TMXObjectGroup>> _objectGroups;
    std::map<std::string, RefPtr<TMXObjectGroup>> _missingGroups;
    ValueMap _properties;
};

} // namespace engine
