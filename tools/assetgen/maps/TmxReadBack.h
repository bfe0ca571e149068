#pragma once
// Reads back the TMX text this module writes (layers, object groups, object properties), with
// objects converted to the game's view: lower-left corner, y up from the map's bottom edge.
// It is what the contact sheet draws from, so the sheet shows the files, not the designs.
#include <map>
#include <string>
#include <vector>

namespace maps {

struct TmxObject {
    double x = 0, y = 0, width = 0, height = 0; // game view: lower-left corner, y up
    std::string type, name;
    std::map<std::string, std::string> properties;
};

struct TmxMap {
    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    std::map<std::string, std::vector<int>> layers;       // name -> gids, row 0 on top
    std::map<std::string, std::vector<TmxObject>> groups; // name -> objects in file order
};

// Parses the text; returns false (with a reason) when it is not a map this module wrote.
bool readTmx(const std::string& text, TmxMap& map, std::string& error);

} // namespace maps
