// Every asset name the game uses must be in the generated tree: files as files, bare names as
// frames of some sprite sheet. A missing name shows in the game as a magenta box or silence.
#include "AssetTree.h"
#include "SourceLiterals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
std::vector<std::string> expectedNames() {
    std::ifstream in(RUNNER_SOURCE_DIR "/tests/assets/expected_assets.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    return names;
}

bool present(const AssetTree& tree, const std::string& name) {
    return name.find('/') != std::string::npos ? tree.hasFile(name) : tree.hasFrame(name);
}

std::string listed(const std::vector<std::string>& names) {
    std::ostringstream out;
    for (const auto& n : names)
        out << "\n  " << n;
    return out.str();
}
} // namespace

TEST(AssetCoverage, EveryNameTheGameUsesIsGenerated) {
    const auto names = expectedNames();
    ASSERT_FALSE(names.empty()) << "the expected-assets list could not be read";
    std::vector<std::string> missing;
    for (const auto& name : names)
        if (!present(generatedTree(), name))
            missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << names.size()
                                 << " names are missing:" << listed(missing);
}

TEST(AssetCoverage, EveryAssetLiteralInTheGameCodeIsGenerated) {
    const AssetTree& tree = generatedTree();
    std::vector<std::string> missing;
    for (const auto& literal : assetLiteralsUnder(RUNNER_SOURCE_DIR "/game")) {
        bool found = false;
        if (!isPattern(literal.text)) {
            // A bare literal may name a frame or a picture at the root; a path may be either too.
            found = tree.hasFile(literal.text) || tree.hasFrame(literal.text);
        } else {
            // Ranges of a printf pattern are not known here: at least one name it makes must exist.
            const std::regex re = patternRegex(literal.text);
            for (const auto& f : tree.files())
                found = found || std::regex_match(f, re);
            for (const auto& [frame, owners] : tree.frameOwners())
                found = found || std::regex_match(frame, re);
        }
        if (!found)
            missing.push_back(literal.text + "  (" + literal.where + ")");
    }
    EXPECT_TRUE(missing.empty()) << "asset names in game/ that the tree lacks:" << listed(missing);
}

TEST(AssetCoverage, FrameNamesAreDefinedByOneSheetOnly) {
    std::vector<std::string> clashes;
    for (const auto& [frame, owners] : generatedTree().frameOwners())
        if (owners.size() > 1)
            clashes.push_back(frame + " in " + owners[0] + " and " + owners[1]);
    EXPECT_TRUE(clashes.empty()) << "the frame cache is global, so these would overwrite each other:"
                                 << listed(clashes);
}
