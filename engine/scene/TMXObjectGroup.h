#pragma once
#include <string>
#include <vector>

#include "engine/assets/TMXMapInfo.h"
#include "engine/assets/Value.h"
#include "engine/base/Ref.h"

namespace engine {

// A named list of map objects, each a property map: "x", "y" (lower-left corner, origin at the
// map's lower-left corner), "width", "height", "name", "type" and the custom properties.
class TMXObjectGroup : public Ref {
  public:
    static TMXObjectGroup* create(const TMXObjectGroupInfo& info);

    const std::string& getGroupName() const { return _name; }
    // The objects in file order.
    const std::vector<ValueMap>& getObjects() const { return _objects; }
    // The first object with that "name", or an empty map.
    ValueMap getObject(const std::string& objectName) const;
    const ValueMap& getProperties() const { return _properties; }
    // A custom property of the group, or a null value.
    Value getProperty(const std::string& name) const;

    TMXObjectGroup() = default;
    bool init(const TMXObjectGroupInfo& info);

  private:
    std::string _name;
    std::vector<ValueMap> _objects;
    ValueMap _properties;
};

} // namespace engine
