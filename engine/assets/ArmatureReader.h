#pragma once
#include <cstddef>
#include <string>

#include "engine/assets/ArmatureData.h"

namespace engine {

// Reads our ".ExportJson" armature files (format "runner-armature", version 1).
class ArmatureReader {
  public:
    // Parses a file held in memory; `path` (relative to the root) names it in log lines and
    // anchors its sheet paths. On a fault logs one line naming the file and the fault, leaves
    // `out` empty and returns false.
    static bool parse(const char* data, std::size_t size, const std::string& path, ArmatureData& out);
    // Reads an armature asset through FileUtils.
    static bool readFile(const std::string& path, ArmatureData& out);
};

} // namespace engine
