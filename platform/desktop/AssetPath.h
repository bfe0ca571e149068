#pragma once
// Turns an asset path into a file under the asset root, refusing paths that could reach
// outside it (absolute ones, or ones with a ".." part).

#include <string>
#include <string_view>

namespace desktop {

class AssetPath {
public:
    /// root joined with path, or empty when path is empty, absolute or climbs out.
    static std::string resolve(std::string_view root, std::string_view path);
};

}  // namespace desktop
