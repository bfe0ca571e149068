#include "TempFolder.h"

#include <stdlib.h>

#include <fstream>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "runner-test-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    _path = made ? made : pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& text) const {
    const std::string full = file(name);
    std::ofstream(full, std::ios::binary) << text;
    return full;
}
