#include "maps/LevelReport.h"

#include "maps/CourseLevels.h"
#include "maps/MapGlyphs.h"
#include "maps/RunSearch.h"

#include <cmath>
#include <sstream>

namespace maps {
namespace {

constexpr int kAnimalKinds[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 24};

const MapStats* find(const std::vector<MapStats>& maps, std::string_view theme, int number) {
    for (const MapStats& m : maps)
        if (themeName(m.theme) == theme && m.number == number)
            return &m;
    return nullptr;
}

std::string goalName(int kind) {
    return kind == 0 ? "gold" : std::string(kindName(kind)) + "s";
}

} // namespace

std::vector<LevelCheck> checkCourseLevels(const std::vector<MapStats>& maps,
                                          std::vector<DesignProblem>& problems) {
    std::vector<LevelCheck> out;
    for (const CourseLevel& level : kCourseLevels) {
        for (const LevelGoal& goal : level.goals) {
            if (goal.kind < 0)
                continue;
            LevelCheck c;
            c.level = level.level;
            c.theme = std::string(level.theme);
            c.goal = goalName(goal.kind);
            c.need = goal.needFor3;
            for (int m : level.maps) {
                if (m == 0)
                    break;
                if (!c.maps.empty())
                    c.maps += ", ";
                c.maps += std::to_string(m);
                const MapStats* s = find(maps, level.theme, m);
                if (!s)
                    continue;
                c.held += goal.kind == 0 ? s->coins : s->animals[goal.kind];
                c.best += goal.kind == 0 ? s->bestCoins : s->bestAnimals[goal.kind];
            }
            const double margin = goal.kind == 0 ? kGoldMargin : kAnimalMargin;
            c.ok = c.best >= int(std::ceil(c.need * margin));
            if (!c.ok)
                problems.push_back({"course level " + std::to_string(c.level) + ": good play collects " +
                                    std::to_string(c.best) + " " + c.goal + " but 3 stars need " +
                                    std::to_string(c.need) + " with a margin (at least " +
                                    std::to_string(int(std::ceil(c.need * margin))) + ")"});
            out.push_back(c);
        }
    }
    return out;
}

void checkDifficulty(const std::vector<MapStats>& maps, std::vector<DesignProblem>& problems) {
    for (std::string_view theme : {"city", "beach", "snow"}) {
        const MapStats* first = find(maps, theme, 1);
        if (!first)
            continue;
        for (int e : {103, 104}) {
            const MapStats* s = find(maps, theme, e);
            if (s && s->difficulty > first->difficulty)
                problems.push_back({std::string(theme) + " map E" + std::to_string(e - 100) +
                                    ": difficulty " + std::to_string(s->difficulty) + " is above map 1's " +
                                    std::to_string(first->difficulty) +
                                    "; the E maps open a run and must be gentler"});
        }
        for (int m = 2; m <= 10; ++m) {
            const MapStats* prev = find(maps, theme, m - 1);
            const MapStats* s = find(maps, theme, m);
            if (!prev || !s)
                continue;
            // A map may be a little easier than the one before it, for breathing room, not more.
            if (s->difficulty < prev->difficulty - prev->difficulty / 10)
                problems.push_back({std::string(theme) + " map " + std::to_string(m) + ": difficulty " +
                                    std::to_string(s->difficulty) + " drops below map " +
                                    std::to_string(m - 1) + "'s " + std::to_string(prev->difficulty)});
        }
    }
}

std::string writeLevelReport(const std::vector<MapStats>& maps, const std::vector<LevelCheck>& levels,
                             const BonusStats& bonus) {
    std::ostringstream out;
    out << "# Level tables\n\n"
           "Written by the asset generator's map validator (`tools/assetgen/maps/`) from the level designs "
           "in\n"
           "`tools/assetgen/data/levels/`; do not edit by hand: change a design, rebuild, and copy\n"
           "`build/default/assets/contact/levels.md` here. Contact sheets of every piece are written next to "
           "it\n"
           "(`contact/maps_city.png`, `maps_beach.png`, `maps_snow.png`).\n\n"
           "How the validator judges a map: the four pieces are laid end to end as the run lays them and the "
           "hero\n"
           "is stepped frame by frame (1/60 s) with the run's own motion rules (gravity 3200, jumps of 1000 "
           "with\n"
           "their extra 0.05 s step, the 15-unit fall cap, the road test with body and feet boxes, the walk "
           "back\n"
           "to x 250) while the world scrolls 350 units a second. The search tries every input each frame\n"
           "(a jump on the ground, presses in the air every "
        << RunOptions{}.airPressEvery
        << "th frame, holding or letting go of the duck\n"
           "area), merges equal"
           " hero states and keeps, for each, the way that collected most (and at most a few hundred states "
           "a frame,\n"
           "the richest). Obstacle, bolt and missile boxes are\n"
           "grown by "
        << int(kTimingMargin)
        << " units on every side, so a way through leaves room for a player's timing. A map\n"
           "fails when no way gets through, when a coin or an animal is touched by no way that gets through, "
           "when an opening\n"
           "map (E3, E4, 1) needs a double jump, or when a piece does not start and end on ground 80 "
           "high.\n\n"
           "\"best\" is what the best way through collects on foot, with no dash, magnet or bonus stage; "
           "the\n"
           "opening dash, the rush and magnet pickups and the bonus stages only add to it.\n\n";
    out << "Difficulty counts obstacles, missile marks, gaps and steps up; standing bolts, missiles, gaps "
           "from 200\n"
           "and steps from 120 count twice. \"gap\" is the widest stretch without ground (a platform may "
           "bridge it)\n"
           "and \"step\" the highest step up, in units (a single jump clears about 180 and climbs about 120, "
           "a double jump about\n"
           "330 and 250).\n\n";
    for (std::string_view theme : {"city", "beach", "snow"}) {
        out << "## " << char(std::toupper(theme[0])) << theme.substr(1) << "\n\n";
        out << "| map | coins (best) |";
        for (int k : kAnimalKinds)
            out << ' ' << kindName(k) << " |";
        out << " obstacles | missiles | gap | step | difficulty | way through |\n|---|---|";
        for (size_t i = 0; i < std::size(kAnimalKinds); ++i)
            out << "---|";
        out << "---|---|---|---|---|---|\n";
        for (const MapStats& m : maps) {
            if (themeName(m.theme) != theme)
                continue;
            out << "| " << m.label << " | " << m.coins << " (" << m.bestCoins << ") |";
            for (int k : kAnimalKinds) {
                if (m.animals[k] == 0)
                    out << " |";
                else
                    out << ' ' << m.animals[k] << " (" << m.bestAnimals[k] << ") |";
            }
            std::string obstacles;
            for (const auto& [id, n] : m.obstacles)
                obstacles +=
                    (obstacles.empty() ? "" : ", ") + std::string(kindName(id)) + " " + std::to_string(n);
            out << ' ' << (obstacles.empty() ? "none" : obstacles) << " | " << m.missiles << " | "
                << m.widestGap << " | " << m.highestStep << " | " << m.difficulty << " | "
                << (!m.passed       ? "NONE"
                    : m.singleJumps ? "single jumps"
                                    : "yes")
                << " |\n";
        }
        out << "\n";
    }
    out << "## Bonus stage\n\nThe coin map `map/bonus.tmx` holds " << bonus.coins
        << " coins; one pass on foot collects " << bonus.bestCoins << ".\n\n";
    out << "## Course levels\n\n"
           "Goal totals over each level's maps. \"need\" is the smallest count that gives 3 stars; the best "
           "way\n"
           "must beat it by "
        << int(std::lround((kAnimalMargin - 1) * 100)) << " % for animals and "
        << int(std::lround((kGoldMargin - 1) * 100))
        << " % for gold. Levels 2, 5 and 9 are won by beating the boss.\n\n"
           "| level | theme | maps | goal | held | best | need | best / need "
           "|\n|---|---|---|---|---|---|---|---|\n";
    for (const LevelCheck& c : levels) {
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.2f", c.need ? double(c.best) / c.need : 0.0);
        out << "| " << c.level << " | " << c.theme << " | " << c.maps << " | " << c.goal << " | " << c.held
            << " | " << c.best << " | " << c.need << " | " << ratio << (c.ok ? "" : " (too few)") << " |\n";
    }
    return out.str();
}

} // namespace maps
