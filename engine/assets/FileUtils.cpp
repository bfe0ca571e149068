/*
 * Turns asset paths into files on disk and reads them whole. Paths pass through normalize, which
 * yields a clean path below the root or an empty string, and an empty string means refusal to its
 * callers. getData builds the full path, opens the file, checks the open descriptor and reads it;
 * getString wraps that for text. The shared instance holds the root and the set of paths already
 * reported, and changing the root resets both.
 */
#include "engine/assets/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"

namespace engine {

namespace {
// Anything larger than this is not one of our assets; refusing it keeps a broken or hostile
// file from exhausting memory.
constexpr long kMaxAssetBytes = 64L * 1024 * 1024;
} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setAssetRoot(const std::string& directory) {
    // An empty directory becomes ".", because the root is later joined with "/" and an empty one
    // would turn "a.png" into the absolute "/a.png".
    _root = directory.empty() ? std::string(".") : directory;
    // Trailing slashes go, but the size test keeps a lone "/" intact.
    while (_root.size() > 1 && _root.back() == '/')
        _root.pop_back();
    // Faults logged under the old root say nothing about the new one, so each path may be reported
    // again.
    _reported.clear();
}

std::string FileUtils::normalize(const std::string& relativePath) {
    if (relativePath.empty() || relativePath[0] == '/' || relativePath[0] == '\\')
        return {};
    // The path reaches the system calls through c_str(), which ends at the first NUL, so the file
    // opened would differ from the path checked here.
    if (relativePath.find('\0') != std::string::npos)
        return {};
    // A drive letter ("C:") is as absolute as a leading slash.
    if (relativePath.size() >= 2 && relativePath[1] == ':')
        return {};
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The "<=" lets a trailing slash yield one last empty part, which is skipped. At the end of
    // the string, end is size(), so start becomes size() + 1 and the loop stops.
    while (start <= relativePath.size()) {
        std::size_t end = relativePath.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = relativePath.size();
        const std::string part = relativePath.substr(start, end - start);
        // A ".." may only cancel a part already collected: "a/../b" gives "b", while "../b" finds
        // nothing to cancel and is refused. A path that cancels out fully, such as "a/..", also
        // comes back empty.
        if (part == "..") {
            if (parts.empty())
                return {};
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) {
        if (!result.empty())
            result += '/';
        result += part;
    }
    return result;
}

std::string FileUtils::directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileUtils::resolveRelative(const std::string& baseDirectory, const std::string& relative) {
    // Tested before joining, since "map/" + "/x.png" would otherwise normalise to "map/x.png" and
    // hide that the name was absolute.
    if (relative.empty() || relative[0] == '/' || relative[0] == '\\')
        return {};
    if (baseDirectory.empty())
        return normalize(relative);
    std::string joined = baseDirectory;
    if (joined.back() != '/')
        joined += '/';
    // Normalising the joined path lets a name climb out of its own folder but not out of the root:
    // "map/" with "../img/a.png" gives "img/a.png".
    return normalize(joined + relative);
}

void FileUtils::reportOnce(const std::string& path, const char* fault) {
    // insert().second is true only for a path not yet in the set. The key is the path alone, so a
    // later, different fault on the same path stays silent.
    if (_reported.insert(path).second) {
        log(LogLevel::Error, "%s: %s", quoteSafely(path).c_str(), fault);
    }
}

std::string FileUtils::fullPathFor(const std::string& relativePath) {
    const std::string clean = normalize(relativePath);
    if (clean.empty()) {
        reportOnce(relativePath,
                   relativePath.empty() ? "empty asset path" : "refused: absolute or outside the asset root");
        return {};
    }
    return _root + "/" + clean;
}

bool FileUtils::isFileExist(const std::string& relativePath) const {
    const std::string clean = normalize(relativePath);
    if (clean.empty())
        return false;
    struct stat info {};
    return ::stat((_root + "/" + clean).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::getData(const std::string& relativePath, std::vector<unsigned char>& out) {
    out.clear();
    const std::string full = fullPathFor(relativePath);
    if (full.empty())
        return false;
    // Opened before it is looked at, so what is checked is what is read; without blocking, so
    // a named pipe in an asset's place cannot stall the game waiting for a writer.
    const int fd = ::open(full.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reportOnce(relativePath, errno == ENOENT ? "missing asset" : std::strerror(errno));
        return false;
    }
    struct stat info {};
    // Faults are collected here instead of returned at once, so that the descriptor is closed on
    // one shared path.
    const char* fault = nullptr;
    if (::fstat(fd, &info) != 0)
        fault = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        fault = "a folder, not a file";
    else if (!S_ISREG(info.st_mode))
        fault = "not a regular file";
    else if (info.st_size > kMaxAssetBytes)
        fault = "too large for an asset";
    if (fault == nullptr) {
        out.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < out.size()) {
            // read may deliver less than asked, so the loop continues from got. An interrupted
            // call is retried; end of file or an error ends the loop, and the size comparison
            // below then reports the shortfall. An empty file skips the loop and succeeds with no
            // bytes.
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got != out.size())
            fault = "read error";
    }
    ::close(fd);
    if (fault != nullptr) {
        out.clear();
        reportOnce(relativePath, fault);
        return false;
    }
    return true;
}

bool FileUtils::getString(const std::string& relativePath, std::string& out) {
    std::vector<unsigned char> bytes;
    const bool ok = getData(relativePath, bytes);
    // getData leaves bytes empty on failure, so this also clears old text from out.
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

} // namespace engine
