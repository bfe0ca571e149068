#pragma once
// The validator's tables: what every map holds and what good play collects on it, and for every
// course level the goal totals against the 3-star needs. Written as Markdown.
#include "maps/MapValidator.h"

#include <string>
#include <vector>

namespace maps {

struct LevelCheck {
    int level = 0;
    std::string theme, maps, goal;
    int held = 0, best = 0, need = 0;
    bool ok = false;
};

struct BonusStats {
    int coins = 0;     // coins the bonus coin map holds
    int bestCoins = 0; // collected on foot in one pass of it
};

// Sums each course level's goals over its maps; a level whose best way misses its need with the
// margin becomes a problem.
std::vector<LevelCheck> checkCourseLevels(const std::vector<MapStats>& maps,
                                          std::vector<DesignProblem>& problems);

// Difficulty must rise with the map number and the opening maps must be the gentlest.
void checkDifficulty(const std::vector<MapStats>& maps, std::vector<DesignProblem>& problems);

std::string writeLevelReport(const std::vector<MapStats>& maps, const std::vector<LevelCheck>& levels,
                             const BonusStats& bonus);

} // namespace maps
