/*
 * Judges level designs in two independent ways. The piece rules look at the layout alone: ground
 * at the joins, themes, and where objects stand. The map check counts what the pieces hold, lays
 * them out as one course and searches it for ways through, then reports what no such way can
 * reach. Both append readable messages to the caller's problem list, and neither calls the other,
 * so a map needs both for a full verdict.
 */
#include "maps/MapValidator.h"

#include "maps/CourseModel.h"
#include "maps/MapGlyphs.h"
#include "maps/RunSearch.h"

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

std::string at(const PieceDesign& p, int line) {
    return p.file + ":" + std::to_string(line) + ": ";
}

// The picture's box in the piece, from the node position and the anchor.
Box pictureBox(const PlacedObject& o) {
    // The picture's corners around the anchor, turned clockwise by the object's angle.
    const double a = o.an * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (double fx : {0.0, 1.0})
        for (double fy : {0.0, 1.0}) {
            const double lx = (fx - o.ho) * o.width, ly = (fy - o.ve) * o.height;
            // With y pointing up this turns the corner clockwise. For a 40 x 100 picture anchored
            // at its middle and turned by 90, the corner offset (20, 50) becomes (50, -20), and
            // the four corners together give a box 100 wide and 40 high.
            const double x = o.x + lx * c + ly * s, y = o.y - lx * s + ly * c;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool buried(const PieceDesign& p, const Box& b) {
    for (const Road& r : p.roads) {
        const double w = std::min(r.box.right(), b.right()) - std::max(r.box.x, b.x);
        const double h = std::min(r.box.top(), b.top()) - std::max(r.box.y, b.y);
        // The overlap must exceed 4 units in both directions. An object resting on a road overlaps
        // it by 0 in height and passes, as does one sunk by exactly 4.
        if (w > 4 && h > 4)
            return true;
    }
    return false;
}

// Obstacles, marks, gaps and steps up, with those that ask for a double jump or a quick
// reaction counted twice: gaps from 200 units, steps from 120, standing bolts, missiles.
int countDifficulty(const PieceDesign& p) {
    int d = 0;
    for (const PlacedObject& o : p.objects) {
        if (o.animal)
            continue;
        d += (o.id == 19 || (o.id == 6 && o.an == 0)) ? 2 : 1;
    }
    for (int col = 1; col < kColumns; ++col) {
        const int before = p.groundTop(col - 1), here = p.groundTop(col);
        // A gap is counted at its left edge alone, where ground turns into none, so a gap of
        // several columns adds to the difficulty once. The width scan stops at the end of the
        // piece.
        if (here == 0 && before > 0) {
            int width = 0;
            while (col + width < kColumns && p.groundTop(col + width) == 0)
                ++width;
            d += width * kTile >= 200 ? 2 : 1;
        }
        // Ground that follows a gap is no step, since the column before it has height 0. From 80
        // to 160 adds 1, from 80 to 200 is a step of 120 and adds 2.
        if (here > before && before > 0)
            d += here - before >= 120 ? 2 : 1;
    }
    return d;
}

} // namespace

void checkPieceRules(const PieceDesign& p, Theme theme, bool closing, bool bonus, bool opening,
                     bool lastOfMap, std::vector<DesignProblem>& problems) {
    // Findings about the piece as a whole point to its first line; those about an object use the
    // object's own source line instead.
    const std::string head = at(p, p.firstLine) + p.tmxName + ": ";
    if (bonus) {
        if (!p.objects.empty() || !p.roads.empty())
            problems.push_back(
                {head + "the bonus coin map holds coins only (the bonus stage reads nothing else)"});
        return;
    }
    // Every piece starts and ends on ground of the join height, so any map can follow any other.
    for (int col : {0, 1, kColumns - 2, kColumns - 1}) {
        if (p.groundTop(col) != kJoinHeight)
            problems.push_back({head + "column " + std::to_string(col + 1) + " must be ground " +
                                std::to_string(kJoinHeight) + " high (two '#'), it is " +
                                std::to_string(p.groundTop(col))});
    }
    if (closing && !p.objects.empty())
        problems.push_back({head + "the closing piece creates no obstacles or animals; remove its objects"});
    for (const PlacedObject& o : p.objects) {
        const std::string where = at(p, o.sourceLine) + p.tmxName + ": " + std::string(kindName(o.id)) +
                                  " at x " + std::to_string(int(o.x)) + ": ";
        if (o.x < 0 || o.x > kPieceWidth || o.y < 0 || o.y > kPieceHeight)
            problems.push_back({where + "outside the piece"});
        if (!o.animal && !obstacleFitsTheme(o.id, themeName(theme)))
            problems.push_back(
                {where + "does not belong to the " + std::string(themeName(theme)) + " theme"});
        if (o.id == 19) {
            if (opening)
                problems.push_back({where + "no missile marks in the maps that open a run"});
            // A mark fires when it reaches the left edge; past this x its missile would cross the
            // next map, which may be any map.
            if (lastOfMap && o.x > 700)
                problems.push_back({where + "a missile mark in a map's last piece must lie left of x 700"});
            // The rules below on joins and buried pictures do not apply to marks, so a mark may
            // stand in the first two columns.
            continue;
        }
        // Maps are judged one by one with the hero arriving on the run: the joins stay clear.
        if (!o.animal && (o.x < 2 * kTile || o.x > kPieceWidth - 2 * kTile))
            problems.push_back(
                {where + "keep obstacles out of the first and last two columns, where pieces join"});
        if (buried(p, pictureBox(o)))
            problems.push_back({where + "its picture is buried in a road"});
    }
}

// Needs a map with at least one piece, because messages take the file name from the first. The
// counts are filled in even when the map fails; the best figures are set after a way through has
// been found.
MapStats validateMap(const MapDesign& map, bool opening, std::vector<DesignProblem>& problems) {
    MapStats s;
    s.theme = map.theme;
    s.label = map.label;
    s.number = map.number;
    std::vector<const PieceDesign*> pieces;
    for (const PieceDesign& p : map.pieces) {
        pieces.push_back(&p);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                s.coins += p.coin[r][c];
        for (const PlacedObject& o : p.objects) {
            if (o.animal)
                ++s.animals[o.id];
            else if (o.id == 19)
                ++s.missiles;
            else
                ++s.obstacles[o.id];
        }
        s.difficulty += countDifficulty(p);
        int run = 0;
        for (int col = 0; col < kColumns; ++col) {
            // The length starts again at 0 in each piece. No gap is cut in two by this as long as
            // the pieces keep the rule of solid ground at both ends.
            run = p.groundTop(col) == 0 ? run + kTile : 0;
            s.widestGap = std::max(s.widestGap, run);
            if (col > 0 && p.groundTop(col - 1) > 0)
                s.highestStep = std::max(s.highestStep, p.groundTop(col) - p.groundTop(col - 1));
        }
    }
    const std::string name = std::string(themeName(map.theme)) + " map " + map.label;

    const Course course = layCourse(pieces, kTimingMargin);
    const RunResult run = searchRun(course, {});
    s.frames = run.frames;
    s.passed = run.passed;
    if (!run.passed) {
        // The search's blocker is the one finding worth reporting here: without a way through
        // there is no best collection, and the tests for reachable coins and animals would have
        // nothing to go by.
        problems.push_back(
            {map.pieces.front().file + ": " + name + ": no way through on foot: " + run.blocker});
        return s;
    }
    s.bestCoins = run.coins;
    s.bestAnimals = run.animals;

    if (opening) {
        RunOptions single;
        // The second search runs on the same course and just has to get through, so collecting is
        // switched off. Its frames are added to the total, and singleJumps is set for opening maps
        // alone.
        single.doubleJump = false;
        single.collect = false;
        const RunResult gentle = searchRun(course, single);
        s.frames += gentle.frames;
        s.singleJumps = gentle.passed;
        if (!gentle.passed)
            problems.push_back({map.pieces.front().file + ": " + name +
                                ": an opening map must be run with single jumps only, but " +
                                gentle.blocker});
    }

    // Everything placed must be reachable: some way through touches every coin and animal.
    for (size_t key = 0; key < run.coinReached.size(); ++key) {
        // Cells are numbered column by column, key = column * kRows + row, so division gives the
        // column and the remainder the row. Keys of cells without a coin are skipped below.
        const int col = int(key / kRows), row = int(key % kRows);
        if (!course.coinColumns[col][row] || run.coinReached[key])
            continue;
        // The course begins with a lead-in before the first piece; taking it off gives the
        // distance from the start of that piece, from which the piece index follows.
        const double x = col * kTile - kLeadIn;
        const int piece = int(x / kPieceWidth);
        const PieceDesign& p = map.pieces[piece];
        // The design rows start on the line after the piece's first line, so row 0 is at firstLine
        // + 1. Columns are shown counting from 1.
        problems.push_back({at(p, p.firstLine + 1 + row) + p.tmxName + ": the coin in column " +
                            std::to_string(int(x - piece * kPieceWidth) / kTile + 1) + " cannot be reached"});
    }
    for (size_t i = 0; i < run.animalReached.size(); ++i) {
        if (run.animalReached[i])
            continue;
        // Entry i of animalReached belongs to entry i of course.animals. Half the box width is
        // added so that the message names the animal's middle, not its left edge.
        problems.push_back({map.pieces.front().file + ": " + name + ": the " +
                            std::string(kindName(course.animals[i].id)) + " at " +
                            describeCourseX(course.animals[i].box.x + course.animals[i].box.w / 2) +
                            " cannot be reached"});
    }
    return s;
}

} // namespace maps
