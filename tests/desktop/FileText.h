#pragma once
// Whole files read back as text, for tests that check what the runner wrote or will read.

#include <string>

/// The bytes of the file at path, or "" when it cannot be read.
std::string readFile(const std::string& path);
