/*
 * Replaces a file in steps: find the real target and its permissions, fill a temporary file in the
 * same folder, then rename it into place. Each step runs only while the ones before it succeeded,
 * so reason keeps the first failure.
 */
#include "platform/desktop/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace desktop {
namespace {

// "what (the system's reason)", or the system's reason alone when what is empty.
std::string systemReason(const char* what) {
    // errno must be read right after the failing call, before anything else can overwrite it.
    const std::string reason = std::strerror(errno);
    return *what ? std::string(what) + " (" + reason + ")" : reason;
}

// The file a write to path lands in: a link is followed, so the link itself stays a link.
bool resolveTarget(const std::string& path, std::string& target, mode_t& mode, std::string& reason) {
    target = path;
    struct stat info {};
    // lstat describes the link itself, which is how a link is told from its target. A missing file
    // is no error, only a new one.
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            reason = systemReason("cannot look at it");
            return false;
        }
        // A new file gets the permissions the user's umask asks for, like any other.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // With a umask of 022 this gives 0644.
        mode = 0666 & ~mask;
        return true;
    }
    if (S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        // realpath fails on a link whose target is missing, so such a write is refused.
        if (::realpath(path.c_str(), resolved) == nullptr) {
            reason = systemReason("cannot follow the link");
            return false;
        }
        target = resolved;
        // Asked again so that the type and mode are the target's, not the link's.
        if (::stat(target.c_str(), &info) != 0) {
            reason = systemReason("cannot look at it");
            return false;
        }
    }
    if (S_ISDIR(info.st_mode)) {
        reason = "it is a folder";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return false;
    }
    // Keeps the setuid, setgid and sticky bits along with the ordinary permissions.
    mode = info.st_mode & 07777;
    return true;
}

bool writeAll(int fd, std::string_view bytes, std::string& reason) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from what was done; an
        // interrupted call is simply repeated.
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            reason = systemReason("");
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

bool AtomicFile::write(const std::string& path, std::string_view bytes, std::string& reason) {
    if (path.empty()) {
        reason = "no file name given";
        return false;
    }
    std::string target;
    mode_t mode = 0644;
    if (!resolveTarget(path, target, mode, reason))
        return false;
    const std::filesystem::path targetPath(target);
    const std::filesystem::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : ".";
    // For "save.dat" the pattern is "./.save.dat.XXXXXX", and mkstemp writes the real name into
    // this string. It must be in the target's folder because rename cannot cross file systems.
    std::string temporary = (folder / ("." + targetPath.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        reason = systemReason("cannot create a file beside it");
        return false;
    }
    bool ok = writeAll(fd, bytes, reason);
    // mkstemp creates the file for its owner alone, so the wanted mode has to be set.
    if (ok && ::fchmod(fd, mode) != 0) {
        reason = systemReason("cannot set its permissions");
        ok = false;
    }
    // Without the flush to disk a crash after the rename could leave an empty file.
    if (ok && ::fsync(fd) != 0) {
        reason = systemReason("cannot flush it to disk");
        ok = false;
    }
    // The file is closed even after a failure, but a close error is reported only if nothing
    // failed earlier.
    if (::close(fd) != 0 && ok) {
        reason = systemReason("cannot close it");
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        reason = systemReason("cannot put it in place");
        ok = false;
    }
    // A successful rename has used up the temporary name, so only a failure leaves something to
    // remove.
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace desktop
