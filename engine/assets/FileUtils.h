#pragma once
#include <set>
#include <string>
#include <vector>

namespace engine {

// The one place assets are read from: every asset path is relative to the asset root the
// host sets. Absolute paths and paths that climb out of the root are refused, so a map or a
// particle file can never make the game read elsewhere on the device.
class FileUtils {
  public:
    // The process-wide instance.
    static FileUtils* getInstance();

    // Folder that holds the asset tree (the host sets it once at start-up).
    void setAssetRoot(const std::string& directory);
    const std::string& getAssetRoot() const { return _root; }

    // The path in normal form ("a/./b/../c.png" -> "a/c.png"), or empty when it is absolute,
    // empty, or leaves the root. Pure: no log line, no file access.
    static std::string normalize(const std::string& relativePath);
    // The folder part of a normalised path with its trailing slash ("map/x.tmx" -> "map/"),
    // empty for a file at the root.
    static std::string directoryOf(const std::string& path);
    // `relative` taken from the folder `baseDirectory` (itself relative to the root), in
    // normal form; empty if the result would leave the root.
    static std::string resolveRelative(const std::string& baseDirectory, const std::string& relative);

    // The full path on disk of an asset, or empty (with one log line per path) when refused.
    std::string fullPathFor(const std::string& relativePath);
    // True if the asset exists as a regular file (no log line).
    bool isFileExist(const std::string& relativePath) const;
    // Reads an asset whole. On failure returns false and logs one line per path naming the
    // file and the fault; `out` is left empty.
    bool getData(const std::string& relativePath, std::vector<unsigned char>& out);
    // Same, as text.
    bool getString(const std::string& relativePath, std::string& out);

  private:
    // Logs `fault` for `path` unless this path was reported before.
    void reportOnce(const std::string& path, const char* fault);

    std::string _root = ".";
    std::set<std::string> _reported;
};

} // namespace engine
