#pragma once
// The street: tile-map pieces laid end to end and scrolled left at the run speed. It answers
// where the road's top is at a screen x and hands over the coins a box touches.

#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {
class TMXTiledMap;
}

namespace desktop::demo {

class DemoTrack : public engine::Node {
  public:
    /// The run speed of every piece, in design units per second.
    static constexpr float kScrollSpeed = 350.0f;
    /// Where roads without map data (a missing piece) have their top.
    static constexpr float kFallbackRoadTop = 80.0f;

    /// The opening pieces of the first city, repeating.
    static DemoTrack* create();

    bool init() override;
    /// Scrolls the pieces and swaps in the next piece when one has left the screen.
    void update(float dt) override;

    /// The highest road top under screen x, or nothing over a gap.
    std::optional<float> roadTopAt(float x) const;
    /// Takes every coin tile overlapping box (screen space) off the map; returns how many.
    int collectCoins(const engine::Rect& box);
    /// Pieces laid out so far (the opening two count).
    int piecesLaid() const { return _piecesLaid; }

  private:
    struct Piece {
        engine::TMXTiledMap* map = nullptr; // a child of this node
        float width = 0.0f;
        std::vector<engine::Rect> roads; // map space, lower-left origin
    };

    void layNextPiece(float x);

    std::vector<Piece> _pieces;
    int _piecesLaid = 0;
};

} // namespace desktop::demo
