#pragma once
// An obstacle of a map piece: one picture of its kind that costs the hero life on contact.
// A car or hero 3 smashes it, a rocket destroys it; the run layer keeps the live ones.
#include "engine/assets/Value.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace game {

class Szhangai : public engine::Node {
  public:
    // How a kind moves once it stands in its piece.
    enum class Motion { NONE, SWING, TURNED, PATROL, ROLL, SQUASH };
    // The explosion a kind leaves when it is destroyed.
    enum Boom { BOOM_NONE = 0, BOOM_SMALL = 1, BOOM_BIG = 2 };

    // The obstacle of a "roadblock" object: its kind's picture anchored at ("HO", "VE"), the
    // node at ("x", "y") in the piece, turned by "AN" when it is lightning, and moving as its
    // kind does. Null for an "ID" that names no obstacle (missile marks, animals).
    static Szhangai* createFromMap(const engine::ValueMap& object, int slot);
    // An obstacle of `kind` for the piece in `slot`, with its damage and picture but not
    // placed and not moving yet. Kinds without a row get no picture and cost 1.
    static Szhangai* createTun(int kind, int slot);
    static Szhangai* create();
    // True for the ids of the obstacle table.
    static bool isObstacleKind(int kind);

    // Builds the kind's picture; kinds 20 to 22 start squashing at once.
    void createBody();
    // The lightning: a back plate with a flickering bolt and two caps.
    void createRockDian();
    // The spirit: two frames taking turns.
    void createSprite();
    // Starts the kind's motion around the node's present position (swing, patrol, roll).
    void runMotion();

    Motion motion() const;
    // The stretch of x in its piece that its motion carries its node over: from the left end to
    // the right end, both at its own x for a kind that does not travel.
    struct Sweep {
        float left;
        float right;
    };
    Sweep sweep() const;
    // The explosion left when a rocket or a crash removes it.
    Boom boomSize() const;

    int _type = 0;                     // kind: the map object's "ID"
    engine::Sprite* _sprite = nullptr; // the kind's picture, the node's only child
    int _mapTag = 0;                   // slot (1 or 2) of the map piece that holds it
    int _hurtNum = 1;                  // life points lost by a hero it touches
    engine::Vec2 _home;                // where its motion starts from, in the piece

  private:
    void runSwing();
    void runPatrol();
    void runRoll();
    void runSquash();
};

} // namespace game
