#pragma once
// The values an actor reads from its object in a map piece.
#include "engine/assets/Value.h"
#include "engine/base/Vec2.h"

namespace game {

// What the "roadblock" and "animal" objects of a piece say about the thing they place.
struct MapObject {
    int id = 0;         // "ID": the kind of obstacle or animal
    engine::Vec2 at;    // "x", "y": lower-left corner of the object in the piece
    engine::Vec2 align; // "HO", "VE": anchor of the kind's picture, 0..1 from the left and bottom
    float angle = 0.0f; // "AN": rotation in degrees, read by the lightning only

    // Reads one object; a missing entry keeps the default above (a centred picture).
    static MapObject read(const engine::ValueMap& object);
};

} // namespace game
