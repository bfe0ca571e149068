#pragma once
#include <regex>
#include <string>
#include <vector>

// A string literal found in source code that names an asset.
struct AssetLiteral {
    std::string text;
    std::string where; // "file:line"
};

// The contents of every string literal in C++ source text, with its line, skipping comments
// and character literals.
std::vector<std::pair<std::string, int>> stringLiterals(const std::string& source);
// Whether a literal looks like an asset path or frame name (ends in an asset extension).
bool looksLikeAssetName(const std::string& literal);
// Whether the literal holds printf conversions ("%d", "%02d", ...).
bool isPattern(const std::string& literal);
// A regex that matches every name the printf pattern can produce.
std::regex patternRegex(const std::string& literal);
// Asset literals in every .h/.cpp under a folder (nothing if the folder does not exist).
std::vector<AssetLiteral> assetLiteralsUnder(const std::string& folder);
