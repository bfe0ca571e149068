/*
 * Holds the text of a written TMX against the design and appends one problem for each difference
 * it finds. The text is parsed once; size, layers and groups are then checked by name, while roads
 * and objects are compared in pairs by their place in the lists, so the written order has to match
 * the design order.
 */
#include "maps/RoundTripCheck.h"

#include "maps/TmxReadBack.h"

#include <cmath>
#include <cstdlib>

namespace maps {

void checkRoundTrip(const PieceDesign& piece, const std::string& text, bool bonus,
                    std::vector<DesignProblem>& problems) {
    const std::string head = piece.tmxName + ": ";
    TmxMap m;
    std::string error;
    if (!readTmx(text, m, error)) {
        problems.push_back({head + "written file does not read back: " + error});
        // The checks below need a parsed map, so a read failure is the one problem this call adds.
        return;
    }
    if (m.width * m.tileWidth != kPieceWidth || m.height * m.tileHeight != kPieceHeight)
        problems.push_back(
            {head + "is not " + std::to_string(kPieceWidth) + " x " + std::to_string(kPieceHeight)});
    if (!bonus && !m.layers.count("ground"))
        problems.push_back({head + "has no \"ground\" layer"});
    if (!m.layers.count("coin"))
        problems.push_back({head + "has no \"coin\" layer"});
    for (const char* g : {"road", "roadblock", "animal"})
        if (!m.groups.count(g))
            problems.push_back({head + "has no \"" + std::string(g) + "\" group"});
    const auto& roads = m.groups["road"];
    if (roads.size() != piece.roads.size())
        problems.push_back({head + "road count differs from the design"});
    // Stops at the shorter list, so a count mismatch reported above cannot index past either end.
    for (size_t i = 0; i < roads.size() && i < piece.roads.size(); ++i) {
        const Box& b = piece.roads[i].box;
        if (std::fabs(roads[i].x - b.x) > 0.01 || std::fabs(roads[i].y - b.y) > 0.01 ||
            std::fabs(roads[i].width - b.w) > 0.01 || std::fabs(roads[i].height - b.h) > 0.01)
            problems.push_back({head + "road " + std::to_string(i + 1) + " reads back at another place"});
    }
    // One cursor for roadblocks (0) and one for animals (1), indexed by the bool: the design mixes
    // both kinds in one list, the TMX splits them into two groups.
    size_t next[2] = {0, 0};
    for (const PlacedObject& o : piece.objects) {
        const auto& group = m.groups[o.animal ? "animal" : "roadblock"];
        size_t& i = next[o.animal];
        if (i >= group.size()) {
            problems.push_back({head + "an object is missing"});
            return;
        }
        const TmxObject& t = group[i++];
        for (const char* p : {"ID", "MO", "HO", "VE", "AN", "RO"})
            if (!t.properties.count(p))
                problems.push_back({head + "object without the \"" + std::string(p) + "\" property"});
        // A missing ID is read as 0, so it is reported here as well unless the design's id is 0.
        if (std::atoi(t.properties.count("ID") ? t.properties.at("ID").c_str() : "0") != o.id ||
            std::fabs(t.x - o.x) > 0.01 || std::fabs(t.y - o.y) > 0.01)
            problems.push_back({head + "the " + t.name + " from line " + std::to_string(o.sourceLine) +
                                " reads back at another place or kind"});
    }
}

} // namespace maps
