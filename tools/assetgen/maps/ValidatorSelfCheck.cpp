/*
 * Runs the hero's movement and the map validator against known answers and collects a line for
 * each disagreement. checkReach steps a hero over flat ground and compares the measured jumps with
 * kReach. After that each entry of the case table becomes a flat four-piece city map with a few
 * cells overwritten, which goes through the piece rules and, if these raise nothing, through the
 * search of the whole course. The verdict rests on the text of the problems reported.
 */
#include "maps/ValidatorSelfCheck.h"

#include "maps/CourseHero.h"
#include "maps/CourseModel.h"
#include "maps/DesignReader.h"
#include "maps/MapValidator.h"

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

// The cells overwrite what the flat piece has there and must fit into the row; cells running past
// its end would make the row longer.
struct Edit {
    int piece; // 0..3
    int row;   // 0 = top row
    int col;
    std::string cells; // written from col on
};

// Because expected is looked for inside the validator's messages, rewording a message there means
// changing the fragment here too.
struct Case {
    const char* what;
    bool opening;
    std::vector<Edit> edits;
    const char* expected; // a fragment of the problem, or "" for a map that must pass
};

// Ground two cells high with a column of ground cleared from `col` on for `width` cells.
Edit gap(int piece, int col, int width) {
    // Clears row 10 alone, the upper of the two ground rows. A case that wants a pit open to the
    // bottom adds its own edit for row 11, and the case with the coin in the pit writes the coin
    // into that row.
    return {piece, 10, col, std::string(size_t(width), '.')};
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"a plain map passes", true, {}, ""},
        {"a gap no double jump clears",
         false,
         {gap(1, 10, 12), {1, 11, 10, std::string(12, '.')}},
         "falls into the gap"},
        {"a small gap is fine", true, {gap(1, 10, 3), {1, 11, 10, "..."}}, ""},
        {"a wall higher than a double jump",
         false,
         {{2, 2, 12, "#"},
          {2, 3, 12, "#"},
          {2, 4, 12, "#"},
          {2, 5, 12, "#"},
          {2, 6, 12, "#"},
          {2, 7, 12, "#"},
          {2, 8, 12, "#"},
          {2, 9, 12, "#"}},
         "no way through"},
        {"a wall a double jump clears",
         false,
         {{2, 4, 12, "#"},
          {2, 5, 12, "#"},
          {2, 6, 12, "#"},
          {2, 7, 12, "#"},
          {2, 8, 12, "#"},
          {2, 9, 12, "#"}},
         ""},
        {"a pole of barrels nobody jumps over",
         false,
         {{1, 2, 12, "b"},
          {1, 3, 12, "b"},
          {1, 4, 12, "b"},
          {1, 5, 12, "b"},
          {1, 6, 12, "b"},
          {1, 7, 12, "b"},
          {1, 8, 12, "b"},
          {1, 9, 12, "b"}},
         "every way hits the barrel"},
        {"a chain ball alone is ducked under", false, {{1, 9, 12, "h"}}, ""},
        {"a standing bolt needs a double jump", true, {{3, 9, 12, "|"}}, "single jumps only"},
        {"a coin over a wall that is only ducked under is out of reach",
         false,
         {{2, 0, 12, "o"},
          {2, 2, 12, "b"},
          {2, 3, 12, "b"},
          {2, 4, 12, "b"},
          {2, 5, 12, "b"},
          {2, 6, 12, "b"},
          {2, 7, 12, "b"},
          {2, 9, 12, "h"}},
         "cannot be reached"},
        {"a coin under a low platform is reached: the road the hero stands on is tested first",
         false,
         {{2, 8, 10, std::string(11, '=')}, {2, 9, 15, "o"}},
         ""},
        {"a coin at the bottom of a pit is grabbed by a jump out of it",
         false,
         {gap(2, 10, 3), {2, 11, 10, ".o."}},
         ""},
        {"a coin at the top edge is reached with a double jump", false, {{2, 0, 20, "o"}}, ""},
        {"a llama on the running line is reached", false, {{2, 9, 20, "L"}}, ""},
        {"a missile at running height is jumped or ducked", false, {{1, 8, 3, "!"}}, ""},
        {"a piece must end on ground 80 high", false, {{3, 9, 34, "#"}}, "must be ground 80"},
        {"a crate too close to a step is buried in it",
         false,
         {{1, 9, 12, "##"}, {1, 8, 12, "#c"}},
         "buried"},
        {"an obstacle at a join", false, {{2, 9, 34, "c"}}, "where pieces join"},
        {"a crab does not belong to the city", false, {{1, 9, 12, "x"}}, "does not belong"},
        {"a late missile mark in the last piece", false, {{3, 9, 25, "!"}}, "left of x 700"},
        {"no missile marks in an opening map", true, {{1, 9, 5, "!"}}, "open a run"},
    };
    return table;
}

// The hero's reach on flat ground, as measured by stepping the run's rules: a jump, and a double
// jump pressed on the given frame after it.
struct Reach {
    int secondPress; // 0: single jump
    int rise;        // highest feet above the take-off height
    int frames;      // frames in the air
    int covered;     // map units scrolled by in the air
};

// For example, the second row says that a second press at frame 10 lifts the feet 273 units and
// lands after 51 frames and 297 units. Height peaks with the press at frame 16, while the latest
// press listed, at frame 30, carries farthest but rises less.
constexpr Reach kReach[] = {
    {0, 145, 34, 198}, {10, 273, 51, 297}, {16, 291, 59, 344}, {19, 287, 61, 356}, {30, 207, 67, 391},
};

void checkReach(std::vector<std::string>& wrong) {
    PieceDesign flat;
    flat.rows.assign(kRows, std::string(kColumns, '.'));
    // The road is set by hand, since this piece does not go through buildPiece: one ground box
    // over the full width with its top at kJoinHeight, the height from which the rise is measured
    // below.
    flat.roads = {{{0, 0, double(kPieceWidth), double(kJoinHeight)}, SolidKind::Ground}};
    const Course course = layCourse({&flat, &flat}, 0);
    for (const Reach& r : kReach) {
        Hero hero;
        double scroll = kLeadIn, top = hero.motion.position.y;
        int frames = 0;
        game::pressJump(hero.motion);
        // A press is followed at once by a short step of its own in which the map does not scroll.
        // It is not counted as a frame, and the second press does the same.
        stepHero(hero, course, scroll, game::kJumpStepTime);
        // Frames count from 1, so a secondPress of 0 never matches and leaves a single jump. The
        // limit ends the loop for a hero who never lands; frames is then 199, far from any
        // expected value, and the row is reported.
        for (int f = 1; f < 200; ++f) {
            if (f == r.secondPress) {
                game::pressJump(hero.motion);
                stepHero(hero, course, scroll, game::kJumpStepTime);
            }
            scroll += kScrollStep;
            const game::RoadContact contact = stepHero(hero, course, scroll, kFrame);
            top = std::max(top, double(hero.motion.position.y));
            frames = f;
            if (contact == game::RoadContact::Standing)
                break;
        }
        // Rise and frames may differ by 1. The distance gets 6 units because one frame scrolls
        // about 198 / 34 = 5.8, so a landing one frame early or late still fits.
        const int rise = int(std::lround(top - kJoinHeight)), covered = int(std::lround(scroll - kLeadIn));
        if (std::abs(rise - r.rise) > 1 || std::abs(frames - r.frames) > 1 ||
            std::abs(covered - r.covered) > 6)
            wrong.push_back("the jump with its second press at frame " + std::to_string(r.secondPress) +
                            " rises " + std::to_string(rise) + " for " + std::to_string(frames) +
                            " frames over " + std::to_string(covered) + " units, expected " +
                            std::to_string(r.rise) + ", " + std::to_string(r.frames) + " and " +
                            std::to_string(r.covered));
    }
}

// The bottom two rows are ground and the rest is empty, which gives each case a plain map to
// spoil. The index only serves to tell the four names apart.
PieceDesign flatPiece(int index) {
    PieceDesign p;
    p.file = "self-check";
    p.tmxName = "self-check_" + std::to_string(index + 1);
    p.rows.assign(kRows, std::string(kColumns, '.'));
    p.rows[kRows - 1] = p.rows[kRows - 2] = std::string(kColumns, '#');
    return p;
}

} // namespace

std::vector<std::string> selfCheckValidator() {
    std::vector<std::string> wrong;
    checkReach(wrong);
    for (const Case& c : cases()) {
        MapDesign map;
        map.theme = Theme::City;
        map.label = "self-check";
        std::vector<DesignProblem> problems;
        for (int k = 0; k < 4; ++k)
            map.pieces.push_back(flatPiece(k));
        for (const Edit& e : c.edits)
            map.pieces[e.piece].rows[e.row].replace(e.col, e.cells.size(), e.cells);
        // Each piece is built before its rules are checked, and all problems gather in one list.
        // The last flag marks the fourth piece as the end of the map.
        for (size_t k = 0; k < map.pieces.size(); ++k) {
            buildPiece(map.pieces[k], problems);
            checkPieceRules(map.pieces[k], map.theme, false, false, c.opening, k == 3, problems);
        }
        // The search over the whole course runs only when the pieces raised nothing, so a case
        // about a piece rule is judged by that rule's message alone.
        if (problems.empty())
            validateMap(map, c.opening, problems);
        const std::string expected = c.expected;
        bool found = false;
        // The test for an empty fragment matters, because an empty string is found in every
        // message.
        for (const DesignProblem& p : problems)
            found = found || (!expected.empty() && p.message.find(expected) != std::string::npos);
        if (expected.empty() && !problems.empty())
            wrong.push_back(std::string(c.what) + ": rejected: " + problems.front().message);
        // Being rejected for another reason also counts as wrong. The first problem is quoted
        // then, to show what the validator saw instead.
        if (!expected.empty() && !found)
            wrong.push_back(std::string(c.what) + ": not rejected with \"" + expected + "\"" +
                            (problems.empty() ? "" : " (got: " + problems.front().message + ")"));
    }
    return wrong;
}

} // namespace maps
