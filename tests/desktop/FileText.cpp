/*
 * Reads a whole file in binary mode, so line endings stay untouched.
 */
#include "FileText.h"

#include <fstream>
#include <sstream>

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
