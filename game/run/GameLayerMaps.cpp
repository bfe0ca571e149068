// Map streaming: the world holds two pieces; each time it has scrolled one piece width, the
// piece that has just left the screen is replaced by the next piece of the course.

#include <algorithm>
#include <cstdio>

#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/MapObject.h"
#include "game/actors/Seater.h"
#include "game/actors/Szhangai.h"
#include "game/run/BossKind.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

// Feeds the world its two map slots. createNewMap loads piece number _pieceCount into one slot: it
// clears what the slot's old piece left in the lists, gets the file from pieceFile, stores the
// road rectangles, moves the map number on after a fourth piece, and adds obstacles and animals.
// The slot number doubles as the node tag that ties rocks and eaters to their piece. In a course
// run the same method also ends the level or brings on the boss.
constexpr int kPiecesPerMap = 4;
constexpr int kEMapBase = 100; // map numbers above this name the "E" maps
constexpr int kMissileMark = 19;
constexpr float kMissileAbove = 30.0f;
constexpr float kFinishSignHeight = 240.0f;

// Regular, "E" and closing pieces of each theme (1 city, 2 beach, 3 snow).
struct ThemeFiles {
    const char* regular;
    const char* eMap;
    const char* closing;
};
constexpr ThemeFiles kThemeFiles[] = {
    {"map/city%d_%d.tmx", "map/cityE%d_%d.tmx", "map/cityboss.tmx"},
    {"map/beach%d_%d.tmx", "map/beachE%d_%d.tmx", "map/beachboss.tmx"},
    {"map/snow%d_%d.tmx", "map/snowE%d_%d.tmx", "map/snowboss.tmx"},
};

const ThemeFiles& themeFiles(int theme) {
    return kThemeFiles[theme >= 1 && theme <= 3 ? theme - 1 : 0];
}

// A map of the endless run after the opening ones: 1 to 10, equally likely.
int randomMap() {
    // Even a draw of exactly 1 gives 10.9999, which the cast cuts to 10.
    return static_cast<int>(1.0f + 9.9999f * engine::random01());
}

} // namespace

// c counts pieces from 0 over the whole run. With _levMapNum 3, c 12 and above give the closing
// file, while c 6 gives 6 % 4 + 1, piece 3 of the current map. A _mapNo of 103 means E map 3.
std::string GameLayer::pieceFile(int c) const {
    const ThemeFiles& files = themeFiles(_theme);
    if (_moshi == kCourse && c >= kPiecesPerMap * _levMapNum) {
        return files.closing;
    }
    const int piece = c % kPiecesPerMap + 1;
    char name[40];
    if (_mapNo > kEMapBase) {
        std::snprintf(name, sizeof name, files.eMap, _mapNo - kEMapBase, piece);
    } else {
        std::snprintf(name, sizeof name, files.regular, _mapNo, piece);
    }
    return name;
}

void GameLayer::createNewMap_1(engine::Node*) {
    createNewMap(1);
}

void GameLayer::createNewMap_2(engine::Node*) {
    createNewMap(2);
}

void GameLayer::createNewMap(int slot) {
    const int c = _pieceCount;
    const int levelPieces = kPiecesPerMap * _levMapNum;
    // One piece past the first closing one the level is decided. A boss level carries on below and
    // loads the closing piece again; otherwise the run ends and the slot keeps its old piece.
    if (_moshi == kCourse && c == levelPieces + 1) {
        if (isBossLevel(_levNum)) {
            showBoss();
        } else {
            const int stars = getRwStart();
            if (stars < 1) {
                engine::Node* results = showJieSuan(false);
                if (results != nullptr) {
                    setResultsLevData(results, stars, _runMi, 0, 0);
                }
            } else {
                _runOver = true;
                showWinTXT();
            }
            return;
        }
    }
    const bool closing = _moshi == kCourse && c >= levelPieces;

    // Must come before the new piece is filled: its rocks and eaters carry the same slot tag and
    // would be erased too.
    removeRockEaterOfMap(slot);
    engine::TMXTiledMap*& held = slot == 1 ? _map1 : _map2;
    if (held != nullptr) {
        held->removeFromParentAndCleanup(true);
    }
    std::string& file = slot == 1 ? _mapFile1 : _mapFile2;
    file = pieceFile(c);
    held = engine::TMXTiledMap::create(file);
    engine::TMXTiledMap* piece = held;
    // Sets the tag that createRock and createEater read back with getTag, so it has to precede
    // them.
    _world->addChild(piece, kZPiece, slot);
    keepRoads(slot, piece);

    // After a fourth piece (c 3, 7, 11) the next map is chosen, once pieceFile has used the old
    // _mapNo. A course cycles through _levMaps 0 to 9, taking map 1 for entries above 10; the
    // endless run reads _startMaps up to index 5, then draws at random.
    if ((c + 1) % kPiecesPerMap == 0) {
        if (_moshi == kCourse) {
            _mapIndex = _mapIndex > 8 ? 0 : _mapIndex + 1;
            _mapNo = _levMaps[_mapIndex] > 10 ? 1 : _levMaps[_mapIndex];
        } else {
            _mapIndex += 1;
            _mapNo = _mapIndex <= 5 ? _startMaps[_mapIndex] : randomMap();
        }
    }
    _pieceCount = c + 1;

    const float w = piece->getContentSize().width;
    // Pieces lie end to end, piece c at c widths, which relies on equal widths.
    piece->setPosition(w * static_cast<float>(c), 0.0f);
    piece->setVisible(true);

    // _pieceCount is already raised, so this is the last piece before the closing one; the sign
    // stands at its right edge.
    if (_moshi == kCourse && _pieceCount == levelPieces && !isBossLevel(_levNum)) {
        engine::Sprite* sign = engine::Sprite::create("game/end.png");
        sign->setPosition(w, kFinishSignHeight);
        piece->addChild(sign, kZFinishSign);
        sign->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.4f, 1.1f), engine::ScaleTo::create(0.4f, 0.9f))));
    }
    if (!closing) {
        createRock(piece);
        createEater(piece);
    }
}

// Rectangles stay in the piece's own coordinates, and a missing key reads as 0.
void GameLayer::keepRoads(int slot, engine::TMXTiledMap* piece) {
    std::vector<MotionRect>& roads = slot == 1 ? _roads1 : _roads2;
    roads.clear();
    for (const engine::ValueMap& object : piece->getObjectGroup("road")->getObjects()) {
        const auto number = [&object](const char* key) {
            const auto found = object.find(key);
            return found == object.end() ? 0.0f : found->second.asFloat();
        };
        roads.push_back(MotionRect{number("x"), number("y"), number("width"), number("height")});
    }
}

// Shortens the lists; the nodes are children of the piece and leave with it.
void GameLayer::removeRockEaterOfMap(int slot) {
    std::erase_if(_rocks, [slot](const engine::RefPtr<Szhangai>& rock) { return rock->_mapTag == slot; });
    std::erase_if(_eaters, [slot](const engine::RefPtr<Seater>& eater) { return eater->_mapTag == slot; });
}

void GameLayer::createRock(engine::TMXTiledMap* piece) {
    for (const engine::ValueMap& object : piece->getObjectGroup("roadblock")->getObjects()) {
        const MapObject read = MapObject::read(object);
        if (read.id == kMissileMark) {
            makeFeiDanWarning(read.at.x, read.at.y + kMissileAbove);
            continue;
        }
        Szhangai* rock = Szhangai::createFromMap(object, piece->getTag());
        if (rock == nullptr) {
            continue;
        }
        piece->addChild(rock, kZMapObject, read.id);
        _rocks.emplace_back(rock);
    }
}

void GameLayer::createEater(engine::TMXTiledMap* piece) {
    for (const engine::ValueMap& object : piece->getObjectGroup("animal")->getObjects()) {
        Seater* eater = Seater::createFromMap(object, piece->getTag());
        if (eater == nullptr) {
            continue;
        }
        piece->addChild(eater, kZMapObject, eater->_type);
        _eaters.emplace_back(eater);
    }
}

} // namespace game
