#pragma once
// Where the player's profile database lives: $XDG_DATA_HOME/runner/profile.db, else
// ~/.local/share/runner/profile.db, unless --profile names another file or folder.

#include <functional>
#include <string>
#include <string_view>

namespace desktop {

class ProfilePath {
  public:
    using Environment = std::function<const char*(const char*)>;

    /// The database file to open. overridePath wins when given: a folder (existing, or
    /// written with a trailing slash) gets profile.db inside it, anything else is the file.
    static std::string resolve(std::string_view overridePath, const Environment& environment);
    /// resolve() with the process environment.
    static std::string resolve(std::string_view overridePath);
    /// Creates the folders above file; false (and one log line) when that fails.
    static bool ensureParentFolder(const std::string& file);
};

} // namespace desktop
