/*
 * Reads a map object's entries into a MapObject, using a default for each key that is absent.
 */
#include "game/actors/MapObject.h"

namespace game {

namespace {
float number(const engine::ValueMap& object, const char* key, float fallback) {
    const auto found = object.find(key);
    // Only a missing key gives the fallback; a present one is converted, whatever it holds.
    return found == object.end() ? fallback : found->second.asFloat();
}
} // namespace

MapObject MapObject::read(const engine::ValueMap& object) {
    MapObject read;
    read.id = static_cast<int>(number(object, "ID", 0.0f));
    read.at = engine::Vec2(number(object, "x", 0.0f), number(object, "y", 0.0f));
    read.align = engine::Vec2(number(object, "HO", 0.5f), number(object, "VE", 0.5f));
    read.angle = number(object, "AN", 0.0f);
    return read;
}

} // namespace game
