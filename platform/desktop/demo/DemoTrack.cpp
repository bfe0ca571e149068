/*
 * Keeps a short queue of map pieces, ordered from left to right, and moves them under a fixed
 * view. layNextPiece loads a map, works out its width and road rectangles and appends it. update
 * shifts the pieces and replaces the front one once it has left the screen. roadTopAt and
 * collectCoins turn screen positions into piece positions by subtracting each map's current x, so
 * their answers follow the scrolling.
 */
#include "platform/desktop/demo/DemoTrack.h"

#include <cmath>

#include "engine/base/Ref.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXObjectGroup.h"
#include "engine/scene/TMXTiledMap.h"

namespace desktop::demo {

namespace {

constexpr const char* kPieces[] = {"map/city1_1.tmx", "map/city1_2.tmx", "map/city1_3.tmx",
                                   "map/city1_4.tmx"};
constexpr int kPieceCount = static_cast<int>(sizeof kPieces / sizeof kPieces[0]);
// A piece is 1400 wide; an unreadable one still takes that room, as flat fallback road.
constexpr float kDefaultPieceWidth = 1400.0f;

float numberOr(const engine::ValueMap& object, const char* key, float fallback) {
    const auto it = object.find(key);
    return it == object.end() ? fallback : it->second.asFloat();
}

} // namespace

DemoTrack* DemoTrack::create() {
    return engine::createAutoreleased<DemoTrack>();
}

bool DemoTrack::init() {
    if (!Node::init())
        return false;
    // Two pieces cover the screen at any moment: each is wider than the 800-unit view.
    layNextPiece(0.0f);
    // The first piece lies at 0, so its width is also the x where the second begins.
    layNextPiece(_pieces.back().width);
    scheduleUpdate();
    return true;
}

void DemoTrack::layNextPiece(float x) {
    Piece piece;
    // The running count picks the map, so the fifth piece (4 % 4 = 0) is the first map again.
    piece.map = engine::TMXTiledMap::create(kPieces[_piecesLaid % kPieceCount]);
    ++_piecesLaid;
    const engine::Size tiles = piece.map->getMapSize();
    const engine::Size tile = piece.map->getTileSize();
    piece.width = tiles.width * tile.width;
    if (piece.width <= 0.0f)
        piece.width = kDefaultPieceWidth;
    for (const engine::ValueMap& road : piece.map->getObjectGroup("road")->getObjects()) {
        piece.roads.emplace_back(numberOr(road, "x", 0), numberOr(road, "y", 0), numberOr(road, "width", 0),
                                 numberOr(road, "height", 0));
    }
    // Without road objects the whole piece becomes one road with its top at 80, so the hero has
    // ground and not a gap.
    if (piece.roads.empty())
        piece.roads.emplace_back(0.0f, 0.0f, piece.width, kFallbackRoadTop);
    piece.map->setPosition(x, 0.0f);
    addChild(piece.map);
    _pieces.push_back(piece);
}

void DemoTrack::update(float dt) {
    // One shift for all pieces keeps their joints closed; a dt of 0.02 moves each by 7 units.
    for (Piece& piece : _pieces)
        piece.map->setPositionX(piece.map->getPositionX() - kScrollSpeed * dt);
    const Piece& first = _pieces.front();
    if (first.map->getPositionX() + first.width <= 0.0f) {
        const Piece& last = _pieces.back();
        // Must be read before the erase, since first and last refer into the vector. Using the
        // last piece's real edge also carries any overshoot along: a last piece at -3 and 1400
        // wide puts the next at 1397.
        const float nextX = last.map->getPositionX() + last.width;
        removeChild(first.map);
        _pieces.erase(_pieces.begin());
        layNextPiece(nextX);
    }
}

std::optional<float> DemoTrack::roadTopAt(float x) const {
    std::optional<float> top;
    for (const Piece& piece : _pieces) {
        const float local = x - piece.map->getPositionX();
        // The right edge is excluded, so an x on a joint belongs to the right-hand piece alone.
        if (local < 0.0f || local >= piece.width)
            continue;
        for (const engine::Rect& road : piece.roads) {
            // The first match is compared with itself and later ones can only raise the result:
            // tops of 80 and 140 give 140.
            if (local >= road.getMinX() && local < road.getMaxX())
                top = std::fmax(top.value_or(road.getMaxY()), road.getMaxY());
        }
    }
    return top;
}

int DemoTrack::collectCoins(const engine::Rect& box) {
    int taken = 0;
    for (Piece& piece : _pieces) {
        engine::TMXLayer* coins = piece.map->getLayer("coin");
        if (!coins)
            continue;
        const engine::Size cell = coins->getMapTileSize();
        const engine::Size cells = coins->getLayerSize();
        if (cell.width <= 0.0f || cell.height <= 0.0f)
            continue;
        const float mapHeight = cells.height * cell.height;
        // Only x needs converting, because pieces are laid at y 0 and scroll sideways.
        const float left = box.getMinX() - piece.map->getPositionX();
        const float right = box.getMaxX() - piece.map->getPositionX();
        if (right < 0.0f || left >= piece.width)
            continue;
        // Rows count from the top of the map.
        const int firstColumn = static_cast<int>(std::floor(left / cell.width));
        const int lastColumn = static_cast<int>(std::floor(right / cell.width));
        // The box's top gives the smaller row number. With a map 480 high, cells of 40 and a box
        // from y 100 to 180, the rows run from 300 / 40 = 7 to 380 / 40 = 9.
        const int firstRow = static_cast<int>(std::floor((mapHeight - box.getMaxY()) / cell.height));
        const int lastRow = static_cast<int>(std::floor((mapHeight - box.getMinY()) / cell.height));
        for (int column = firstColumn; column <= lastColumn; ++column) {
            for (int row = firstRow; row <= lastRow; ++row) {
                // Tile id 0 means an empty cell. Taking the tile off as it is counted keeps the
                // next overlapping box from counting it again.
                if (coins->getTileGIDAt(column, row) != 0) {
                    coins->removeTileAt(column, row);
                    ++taken;
                }
            }
        }
    }
    return taken;
}

} // namespace desktop::demo
