#pragma once
// Checks a map's pieces against the rules the game and the hero's physics set, and counts what
// they hold. Each broken rule becomes one problem naming the design file and line.
#include "maps/DesignReader.h"
#include "maps/PieceDesign.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace maps {

// Grows every hazard box on all sides while searching, so that a way through has room for a
// player's timing and is not a frame-perfect one.
inline constexpr double kTimingMargin = 4;

struct MapStats {
    Theme theme = Theme::City;
    std::string label;
    int number = 0;
    int coins = 0;                 // coins held by the four pieces
    std::array<int, 25> animals{}; // held, per kind
    std::map<int, int> obstacles;  // held, per kind
    int missiles = 0;
    int difficulty = 0;       // obstacles + missile marks + gaps + steps up
    int widestGap = 0;        // units of ground missing in a row
    int highestStep = 0;      // units a step rises above the ground before it
    bool passed = false;      // a way through exists (double jumps allowed)
    bool singleJumps = false; // a way through exists with single jumps only
    int bestCoins = 0;        // collected on the best way through
    std::array<int, 25> bestAnimals{};
    int frames = 0; // frames the search stepped
};

// Rules for every piece on its own: joins, object placement, theme, closing and bonus pieces.
void checkPieceRules(const PieceDesign& piece, Theme theme, bool closing, bool bonus, bool opening,
                     bool lastOfMap, std::vector<DesignProblem>& problems);

// Runs the hero through the map's pieces laid end to end and fills the counts.
MapStats validateMap(const MapDesign& map, bool opening, std::vector<DesignProblem>& problems);

} // namespace maps
