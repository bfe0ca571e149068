// The map pieces: read the level designs, check them against the hero's physics, write them as
// TMX with their tile pictures, and leave the tables and contact sheets for the designers.
#include "common/Modules.h"
#include "maps/ContactSheet.h"
#include "maps/DesignReader.h"
#include "maps/LevelReport.h"
#include "maps/MapValidator.h"
#include "maps/RoundTripCheck.h"
#include "maps/RunSearch.h"
#include "maps/TileArt.h"
#include "maps/TmxWriter.h"
#include "maps/ValidatorSelfCheck.h"

#include <chrono>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace maps;

const std::string kDesignDir = std::string(ASSETGEN_DATA_DIR) + "/levels/";

// One map on its way from design text to report. Each job carries its own problems and stats, so
// the theme threads can fill them without locking.
struct MapJob {
    MapDesign design;
    bool opening = false; // E maps and map 1 open runs
    bool closing = false;
    std::vector<DesignProblem> problems;
    MapStats stats;
};

MapDesign readMap(Theme theme, const std::string& label, int number, const std::string& file,
                  const std::string& stem, size_t pieces, std::vector<DesignProblem>& problems) {
    MapDesign m;
    m.theme = theme;
    m.label = label;
    m.number = number;
    m.pieces = readDesignFile(kDesignDir + file, stem, problems);
    // A wrong count is only noted; the pieces that were found still go through the piece rules and
    // are written.
    if (m.pieces.size() != pieces)
        problems.push_back({kDesignDir + file + ": holds " + std::to_string(m.pieces.size()) + " pieces, " +
                            std::to_string(pieces) + " expected"});
    return m;
}

std::vector<MapJob> readThemeMaps(Theme theme) {
    std::vector<MapJob> jobs;
    const std::string t = themeName(theme);
    auto add = [&](const std::string& label, int number, const std::string& file, const std::string& stem,
                   size_t pieces) {
        MapJob job;
        job.design = readMap(theme, label, number, file, stem, pieces, job.problems);
        // Numbers above 100 are the E maps: E3 becomes 103 and E4 becomes 104. The boss map has 0.
        job.opening = number == 1 || number > 100;
        job.closing = label == "boss";
        jobs.push_back(std::move(job));
    };
    for (int e : {3, 4})
        add("E" + std::to_string(e), 100 + e, t + "/mapE" + std::to_string(e) + ".txt",
            "map/" + t + "E" + std::to_string(e) + "_", 4);
    for (int n = 1; n <= 10; ++n) {
        char file[32];
        // Design file numbers have two digits but TMX names do not: city/map03.txt gives
        // map/city3_1.tmx to map/city3_4.tmx.
        std::snprintf(file, sizeof file, "/map%02d.txt", n);
        add(std::to_string(n), n, t + file, "map/" + t + std::to_string(n) + "_", 4);
    }
    // This stem already ends in ".tmx", so readDesignFile uses it whole as the one piece's name.
    add("boss", 0, t + "/boss.txt", "map/" + t + "boss.tmx", 1);
    return jobs;
}

void validateJob(MapJob& job) {
    const auto& pieces = job.design.pieces;
    for (size_t k = 0; k < pieces.size(); ++k)
        checkPieceRules(pieces[k], job.design.theme, job.closing, false, job.opening, k + 1 == pieces.size(),
                        job.problems);
    // The search runs only on a map with no reading or rule problem. Otherwise just the theme,
    // label and number are filled in, so the map keeps its place in the stats that the later
    // checks and the report take.
    if (job.problems.empty() && !pieces.empty())
        job.stats = validateMap(job.design, job.opening, job.problems);
    else {
        job.stats.theme = job.design.theme;
        job.stats.label = job.design.label;
        job.stats.number = job.design.number;
    }
}

// The bonus coin map is run over the bonus stage's own road, whose top is at 90.
BonusStats validateBonus(const PieceDesign& bonus, std::vector<DesignProblem>& problems) {
    BonusStats stats;
    checkPieceRules(bonus, Theme::City, false, true, false, false, problems);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            stats.coins += bonus.coin[r][c];
    // The road goes into a copy, so the piece that is written out later keeps its own roads.
    PieceDesign onRoad = bonus;
    onRoad.roads = {{{0, 0, double(kPieceWidth), 90}, SolidKind::Ground}};
    const Course course = layCourse({&onRoad}, kTimingMargin);
    const RunResult run = searchRun(course, {});
    stats.bestCoins = run.coins;
    if (!run.passed)
        problems.push_back({bonus.file + ": the bonus coin map cannot be run: " + run.blocker});
    // A key is column * kRows + row: with 12 rows, key 125 is course column 10, row 5, and is
    // reported as row 6. Column 10 is the piece's first, after 400 units of lead-in.
    for (size_t key = 0; key < run.coinReached.size(); ++key)
        if (course.coinColumns[key / kRows][key % kRows] && !run.coinReached[key])
            problems.push_back({bonus.file + ": a bonus coin in row " + std::to_string(key % kRows + 1) +
                                " cannot be reached"});
    return stats;
}

} // namespace

// Reads the theme designs first, checks each theme on its own thread and the bonus piece on this
// one, then writes maps, sheets and report in a fixed order. Design problems do not stop the
// writing: they are gathered along the way and handed to the sink at the end.
void generateMaps(AssetSink& sink) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& wrong : selfCheckValidator())
        sink.fail("map validator self-check: " + wrong);
    const Theme themes[] = {Theme::City, Theme::Beach, Theme::Snow};
    // Must be complete before a worker starts, because each worker holds a reference to one
    // element and a later push_back could move them.
    std::vector<std::vector<MapJob>> byTheme;
    for (Theme t : themes)
        byTheme.push_back(readThemeMaps(t));

    // The searches are independent: one thread per theme.
    std::vector<std::thread> workers;
    for (auto& jobs : byTheme)
        workers.emplace_back([&jobs] {
            for (MapJob& job : jobs)
                validateJob(job);
        });
    std::vector<DesignProblem> problems;
    std::vector<DesignProblem> bonusProblems;
    std::vector<PieceDesign> bonusPieces =
        readDesignFile(kDesignDir + "bonus.txt", "map/bonus.tmx", bonusProblems);
    // Stays at its defaults when the file does not hold exactly one piece. Its problems go to a
    // separate list until the workers are done.
    BonusStats bonus;
    if (bonusPieces.size() != 1)
        bonusProblems.push_back({kDesignDir + "bonus.txt: must hold exactly one piece"});
    else
        bonus = validateBonus(bonusPieces.front(), bonusProblems);
    // Only after these joins may the jobs' problems and stats be read; until then the workers are
    // still writing them.
    for (auto& w : workers)
        w.join();

    const Canvas tiles = drawRoadTiles();
    const Canvas coin = drawCoinTile();
    sink.savePng("map/road-2.png", tiles.surface());
    sink.savePng("map/goldcoin3.png", coin.surface());

    std::vector<MapStats> stats;
    for (size_t t = 0; t < byTheme.size(); ++t) {
        std::vector<SheetRow> rows;
        for (MapJob& job : byTheme[t]) {
            problems.insert(problems.end(), job.problems.begin(), job.problems.end());
            stats.push_back(job.stats);
            SheetRow row{std::string(themeName(themes[t])) + " " + job.design.label, {}};
            for (const PieceDesign& p : job.design.pieces) {
                // The same text is checked, saved and drawn, so the sheet is made from what goes
                // into the map file.
                const std::string text = writeTmx(p, themes[t]);
                checkRoundTrip(p, text, false, problems);
                sink.saveText(p.tmxName, text);
                row.tmxTexts.push_back(text);
            }
            rows.push_back(std::move(row));
        }
        // The bonus piece is written once, along with the city maps. The size test also keeps
        // front() from being called on an empty list.
        if (themes[t] == Theme::City && bonusPieces.size() == 1) {
            const std::string text = writeTmx(bonusPieces.front(), Theme::City);
            checkRoundTrip(bonusPieces.front(), text, true, problems);
            sink.saveText("map/bonus.tmx", text);
            rows.push_back({"bonus", {text}});
        }
        const Canvas sheet = drawContactSheet(std::string(themeName(themes[t])) + " maps", rows, tiles, coin);
        // Review sheets sit beside the asset tree, not in it: the game never reads them.
        sink.savePng("../contact/maps_" + std::string(themeName(themes[t])) + ".png", sheet.surface());
    }
    problems.insert(problems.end(), bonusProblems.begin(), bonusProblems.end());
    // This check and the next take the stats of all themes, so they wait for the loop to end. Both
    // are also given the problem list, so they run before it is counted and handed over.
    checkDifficulty(stats, problems);
    const std::vector<LevelCheck> levels = checkCourseLevels(stats, problems);
    const std::string report = writeLevelReport(stats, levels, bonus);
    sink.saveText("../contact/levels.md", report);
    std::fwrite(report.data(), 1, report.size(), stdout);

    int frames = 0;
    for (const MapStats& s : stats)
        frames += s.frames;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("maps: %zu maps checked (%d search frames) in %.1f s, %zu problems\n", stats.size(), frames,
                seconds, problems.size());
    for (const DesignProblem& p : problems)
        sink.fail("map design: " + p.message);
}
