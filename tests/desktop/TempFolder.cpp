/*
 * Makes a uniquely named folder, writes fixture files into it, and on destruction restores owner
 * rights before deleting the whole tree.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <fstream>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "runner-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer.
    const char* made = mkdtemp(pattern.data());
    _path = made ? made : pattern;
}

TempFolder::~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A test may have made parts read-only; give them back so they can be removed.
    fs::permissions(_path, fs::perms::owner_all, fs::perm_options::add, ec);
    // A folder gets its rights back when visited, before the increment tries to open it.
    for (auto it = fs::recursive_directory_iterator(_path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Changing permissions follows links, so a link could alter a folder outside this one.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(_path, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& text) const {
    const std::string full = file(name);
    std::ofstream(full, std::ios::binary) << text;
    return full;
}
