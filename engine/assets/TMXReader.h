#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/assets/TMXMapInfo.h"

namespace engine {

// Reads orthogonal TMX maps as the Tiled editor writes them: tile layers in csv or base64
// (plain, zlib, gzip), embedded and external (.tsx) tilesets, object groups with properties.
//
// Each object becomes a property map: "x", "y" (its lower-left corner, origin at the map's
// lower-left corner, y up), "width", "height", "name", "type" (empty when absent), "id",
// "rotation" when set, "gid" for tile objects, then every custom property by name.
class TMXReader {
  public:
    // Fetches another file (an external tileset) by its path relative to the asset root.
    using FileLoader = std::function<bool(const std::string& relativePath, std::string& out)>;

    // Parses a map held in memory; `mapPath` (relative to the root) names it in log lines and
    // anchors relative tileset and picture paths. On a fault logs one line naming the file
    // and the fault, leaves `out` empty and returns false.
    static bool parse(const char* data, std::size_t size, const std::string& mapPath, TMXMapInfo& out,
                      const FileLoader& loadFile);
    // Reads a map asset through FileUtils (external tilesets too).
    static bool readFile(const std::string& mapPath, TMXMapInfo& out);
};

} // namespace engine
