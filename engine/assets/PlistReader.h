#pragma once
#include <cstddef>
#include <string>

#include "engine/assets/Value.h"

namespace engine {

// Reads XML property lists (sprite-sheet frame lists, particle descriptions) into Values:
// dict -> map, array -> list, string, integer, real, true/false.
class PlistReader {
  public:
    // Parses a property list held in memory. On failure logs one line naming `name` and the
    // fault and returns false; `out` is then an empty map.
    static bool parse(const char* data, std::size_t size, const std::string& name, ValueMap& out);
    // Reads and parses an asset; a missing or broken file logs one line and gives an empty map.
    static ValueMap readFile(const std::string& relativePath);
};

} // namespace engine
