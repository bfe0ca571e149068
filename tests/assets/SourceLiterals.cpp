/*
 * Scans source text character by character for string literals, keeps those shaped like asset
 * names, and turns printf-style names into regexes. assetLiteralsUnder joins the first two steps:
 * it walks a folder, feeds each file to stringLiterals and filters the result with
 * looksLikeAssetName. Callers apply isPattern and patternRegex to the literals themselves.
 */
#include "SourceLiterals.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::vector<std::pair<std::string, int>> stringLiterals(const std::string& s) {
    std::vector<std::pair<std::string, int>> out;
    int line = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n')
            ++line;
        else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n')
                ++i;
            // Steps back so that the outer loop's ++i lands on the newline and counts it.
            --i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            for (i += 2; i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/'); ++i)
                if (s[i] == '\n')
                    ++line;
            ++i;
        } else if (c == '\'' || c == '"') {
            std::string text;
            const int start = line;
            for (++i; i < s.size() && s[i] != c && s[i] != '\n'; ++i) {
                // Drops the backslash and keeps the next character as it is, so an escaped quote
                // does not end the literal and \n is stored as a plain n.
                if (s[i] == '\\' && i + 1 < s.size())
                    ++i;
                text += s[i];
            }
            // Character literals are scanned too, or the quote in '"' would open a string.
            if (c == '"')
                out.emplace_back(text, start);
        }
    }
    return out;
}

bool looksLikeAssetName(const std::string& literal) {
    static const std::regex kAsset(R"([A-Za-z0-9_%./-]+\.(png|jpg|plist|tmx|mp3|ExportJson))");
    return std::regex_match(literal, kAsset);
}

bool isPattern(const std::string& literal) {
    return literal.find('%') != std::string::npos;
}

std::regex patternRegex(const std::string& literal) {
    std::string re;
    for (size_t i = 0; i < literal.size(); ++i) {
        const char c = literal[i];
        if (c == '%') {
            size_t j = i + 1;
            while (j < literal.size() && (std::isdigit(static_cast<unsigned char>(literal[j])) != 0))
                ++j;
            if (j < literal.size() && (literal[j] == 'd' || literal[j] == 'i' || literal[j] == 'u')) {
                re += "[0-9]+";
                i = j;
                continue;
            }
            if (j < literal.size() && literal[j] == 's') {
                re += ".+";
                i = j;
                continue;
            }
        }
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            re += '\\';
        re += c;
    }
    return std::regex(re);
}

std::vector<AssetLiteral> assetLiteralsUnder(const std::string& folder) {
    std::vector<AssetLiteral> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return out;
    // A directory error ends the walk and keeps what was found so far.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto ext = it->path().extension();
        if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::ifstream in(it->path());
        std::stringstream text;
        text << in.rdbuf();
        for (const auto& [literal, line] : stringLiterals(text.str()))
            if (looksLikeAssetName(literal))
                out.push_back({literal, fs::relative(it->path(), folder).generic_string() + ":" +
                                            std::to_string(line)});
    }
    return out;
}
