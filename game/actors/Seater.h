#pragma once
// An animal or pickup of a map piece: one picture of its kind, eaten by touch for energy.
// The magnet and the rush are pickups whose touch also starts their power.
#include "engine/assets/Value.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace game {

class Seater : public engine::Node {
  public:
    // How a kind moves while it waits to be eaten.
    enum class Motion { NONE, BOB, WOBBLE };
    // What eating a kind starts besides the energy.
    enum class Power { NONE, MAGNET, RUSH };

    static constexpr float kMagnetSeconds = 12.0f; // the magnet pickup's pull
    static constexpr float kRushSeconds = 5.0f;    // the rush pickup's dash

    // The animal of an "animal" object: its kind's picture anchored at ("HO", "VE"), the node
    // at ("x", "y") in the piece, already moving. Null for an "ID" that names no animal.
    static Seater* createFromMap(const engine::ValueMap& object, int slot);
    // An animal of `kind` for the piece in `slot`, with its energy and picture, not placed
    // and not moving yet. Kinds without a row get no picture and give 1 energy.
    static Seater* createTun(int kind, int slot);
    static Seater* create();
    // True for the ids of the animal table.
    static bool isEaterKind(int kind);

    // Adds the kind's picture.
    void createBody();
    // Starts the kind's idle motion; each animal draws its own pace, so neighbours drift apart.
    void runMotion();

    Motion motion() const;
    Power power() const;
    // Share of the picture's width and height that the hero must touch to eat it.
    float boxScale() const;
    // True for the kinds whose eating shows the big pickup effect.
    bool hasBigEffect() const;

    int _type = 0;                     // kind: the map object's "ID"
    engine::Sprite* _sprite = nullptr; // the kind's picture, the node's only child
    int _mapTag = 0;                   // slot (1 or 2) of the map piece that holds it
    float _addNengLiang = 1.0f;        // energy added when eaten, in points of the 100-point bar

  private:
    void runBob();
    void runWobble();
};

} // namespace game
