/*
 * Reads the listed sheets back from disk and remembers which sheet first used each frame name.
 * Missing sheets and repeated names are reported through the sink.
 */
#include "run/FrameNameCheck.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

void checkFrameNamesUnique(AssetSink& sink, const std::vector<std::string>& plists) {
    // Matches a key only if its dict opens with a frame entry, which skips the other keys of the
    // plist.
    const std::regex frameKey(R"(<key>([^<]+)</key>\s*<dict>\s*<key>frame</key>)");
    std::map<std::string, std::string> owner;
    for (const std::string& rel : plists) {
        std::ifstream in(sink.root() / rel);
        if (!in) {
            sink.fail(rel + ": sheet was not written");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterators point into this string, so it has to outlive the loop.
        const std::string s = text.str();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), frameKey); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1];
            // emplace keeps the first owner, so later repeats are all reported against that sheet,
            // including repeats within one sheet.
            const auto [where, fresh] = owner.emplace(name, rel);
            if (!fresh)
                sink.fail(rel + ": frame " + name + " is already in " + where->second);
        }
    }
}
