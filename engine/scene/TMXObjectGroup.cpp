/*
 * Copies a group's name, objects and properties out of the map info, so lookups do not depend on
 * that info afterwards.
 */
#include "engine/scene/TMXObjectGroup.h"

namespace engine {

TMXObjectGroup* TMXObjectGroup::create(const TMXObjectGroupInfo& info) {
    return createAutoreleased<TMXObjectGroup>(info);
}

bool TMXObjectGroup::init(const TMXObjectGroupInfo& info) {
    _name = info.name;
    _objects = info.objects;
    _properties = info.properties;
    return true;
}

// Searches in file order and skips objects without a "name". The result is a copy, so changing it
// leaves the group as it was.
ValueMap TMXObjectGroup::getObject(const std::string& objectName) const {
    for (const ValueMap& object : _objects) {
        const auto it = object.find("name");
        if (it != object.end() && it->second.asString() == objectName)
            return object;
    }
    return {};
}

Value TMXObjectGroup::getProperty(const std::string& name) const {
    const auto it = _properties.find(name);
    return it == _properties.end() ? Value() : it->second;
}

} // namespace engine
