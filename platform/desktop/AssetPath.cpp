/*
 * Joins an asset path to its root after checking the path's text alone, without looking at the
 * disk.
 */
#include "platform/desktop/AssetPath.h"

#include <filesystem>

namespace desktop {

std::string AssetPath::resolve(std::string_view root, std::string_view path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) return {};
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused even though it stays
    // inside.
    for (const auto& part : relative) {
        if (part == "..") return {};
    }
    return (std::filesystem::path(root) / relative).string();
}

}  // namespace desktop
