// The level tables in docs/ are the validator's own output; a level edit that changes the
// counts must bring the document along, or designers read stale numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

TEST(LevelDoc, MatchesWhatTheValidatorReports) {
    const std::string generated = readFile(std::string(RUNNER_ASSET_DIR) + "/../contact/levels.md");
    ASSERT_FALSE(generated.empty()) << "the map validator wrote no level report";
    EXPECT_EQ(readFile(std::string(RUNNER_SOURCE_DIR) + "/docs/levels.md"), generated)
        << "docs/levels.md is out of date: copy contact/levels.md from the build folder over it";
}
