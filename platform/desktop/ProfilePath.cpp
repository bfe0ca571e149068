/*
 * Decides which profile database file to use and creates the folders above it. An override wins,
 * then an absolute XDG_DATA_HOME, then HOME, then the current folder. Resolving only builds a
 * path, so ensureParentFolder is a separate step that touches the disk.
 */
#include "platform/desktop/ProfilePath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"

namespace desktop {
namespace {

constexpr const char* kFileName = "profile.db";

bool isSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

} // namespace

std::string ProfilePath::resolve(std::string_view overridePath, const Environment& environment) {
    namespace fs = std::filesystem;
    if (!overridePath.empty()) {
        std::error_code ec;
        const fs::path given(overridePath);
        // The slash test covers folders that do not exist yet: "saves/" gives "saves/profile.db".
        // With ec, a failed lookup does not throw and the path counts as a file.
        if (overridePath.back() == '/' || fs::is_directory(given, ec)) {
            return (given / kFileName).lexically_normal().string();
        }
        return given.string();
    }
    // Relative values are invalid by the XDG rules and must be ignored.
    const char* dataHome = environment("XDG_DATA_HOME");
    if (isSet(dataHome) && dataHome[0] == '/') {
        return (fs::path(dataHome) / "runner" / kFileName).string();
    }
    const char* home = environment("HOME");
    const fs::path base = isSet(home) ? fs::path(home) : fs::path(".");
    return (base / ".local" / "share" / "runner" / kFileName).string();
}

std::string ProfilePath::resolve(std::string_view overridePath) {
    return resolve(overridePath, [](const char* name) { return std::getenv(name); });
}

bool ProfilePath::ensureParentFolder(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare file name such as "profile.db" has no parent, so there is nothing to create.
    if (folder.empty())
        return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The test is on ec because create_directories also returns false when the folder already
    // exists, which is fine here.
    if (ec) {
        engine::log(engine::LogLevel::Error, "profile folder %s: cannot create (%s)",
                    engine::quoteSafely(folder.string()).c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

} // namespace desktop
