// The runner's command line and where it keeps the profile.

#include <gtest/gtest.h>

#include <map>

#include "TempFolder.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/ProfilePath.h"

namespace {

using desktop::Options;

// Wraps Options::parse so that a test can write its arguments as a braced list; the program's own
// name is not among them.
std::optional<Options> parse(std::vector<const char*> args, std::string& error) {
    return Options::parse(args, error);
}

// Mixes both spellings of a value on purpose: --seed=7 carries it after an equals sign, the other
// options take it from the next argument.
TEST(Options, ReadsEveryOption) {
    std::string error;
    const auto options = parse({"--headless", "--frames", "90", "--seed=7", "--date", "2026-12-24",
                                "--script", "s.txt", "--profile", "p.db", "--assets", "/a", "--autoplay",
                                "--screenshot", "out.png", "--software-renderer"},
                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 90);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->date, (engine::LocalDate{2026, 12, 24}));
    EXPECT_EQ(options->scriptPath, "s.txt");
    EXPECT_EQ(options->profilePath, "p.db");
    EXPECT_EQ(options->assetDir, "/a");
    EXPECT_TRUE(options->autoplay);
    EXPECT_EQ(options->screenshotPath, "out.png");
    EXPECT_TRUE(options->softwareRenderer);
}

TEST(Options, DefaultsToTheGeneratedAssetsAndAWindow) {
    std::string error;
    const auto options = parse({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->assetDir, RUNNER_ASSET_DIR);
    // An option that was not given stays empty instead of becoming 0, because 0 is itself a frame
    // count the runner accepts.
    EXPECT_FALSE(options->frames);
    EXPECT_FALSE(options->seed);
}

TEST(Options, RefusesWhatItCannotRead) {
    // Each row breaks one rule. 4294967296 is 2 to the power of 32, one more than a 32-bit
    // unsigned seed can hold; February 30 has the right form but is no calendar day; --headless is
    // a switch and takes no value.
    const std::vector<std::vector<const char*>> bad = {
        {"--fast"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--seed", "4294967296"},
        {"--date", "2026-02-30"},
        {"--headless=yes"},
        {"headless"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
}

TEST(Options, RefusesEmptyValuesRatherThanFallingBackToTheDefaults) {
    const std::vector<std::vector<const char*>> empty = {
        {"--profile", ""}, {"--profile="}, {"--script", ""}, {"--screenshot", ""}, {"--assets", ""},
    };
    for (const auto& args : empty) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args.front();
        // The message has to name the option without its value. For "--profile=" the equals sign
        // is at index 9, so the first 9 characters remain; for "--script" find returns npos and
        // substr keeps the whole word.
        EXPECT_NE(error.find(std::string(args.front()).substr(0, std::string(args.front()).find('='))),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find("empty"), std::string::npos) << error;
    }
}

TEST(Options, EchoesBadValuesSafely) {
    std::string error;
    // The value holds a raw escape sequence that would retitle a terminal window if it were
    // printed as it is. The message must show the ESC and BEL bytes as the visible text \x1b and
    // \x07.
    EXPECT_FALSE(parse({"--frames", "9\x1b]0;owned\x07"}, error));
    EXPECT_EQ(error, "--frames: expects a frame count of 0 or more, got '9\\x1b]0;owned\\x07'");
    const std::string huge(5000, 'z');
    // The joined string is a temporary that lives until the whole statement ends, so its c_str()
    // stays valid during the call.
    EXPECT_FALSE(parse({("--" + huge).c_str()}, error));
    EXPECT_LT(error.size(), 200u) << "long text is cut";
}

TEST(Options, HelpListsEveryOption) {
    const std::string help = Options::helpText();
    // This list is kept by hand, so a new option is checked only once it is added here; --run has
    // its own test in RunStartTest.cpp.
    for (const char* name : {"--help", "--headless", "--frames", "--script", "--screenshot", "--seed",
                             "--date", "--profile", "--assets", "--autoplay", "--software-renderer"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
}

TEST(ProfilePath, FollowsTheDataFolderRules) {
    TempFolder folder;
    const std::string existing = folder.path().string();
    struct Case {
        const char* overridePath;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // The override wins over the environment, then an absolute XDG_DATA_HOME, then .local/share
    // under HOME. An override that ends in a slash or names an existing folder gets profile.db
    // appended.
    const Case cases[] = {
        {"", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/runner/profile.db"},
        {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/runner/profile.db"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/runner/profile.db"},
        // A relative data folder is invalid and ignored.
        {"", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}}, "/home/p/.local/share/runner/profile.db"},
        {"/tmp/x.db", {{"XDG_DATA_HOME", "/data"}}, "/tmp/x.db"},
        {"/tmp/somewhere/", {}, "/tmp/somewhere/profile.db"},
        {existing.c_str(), {}, existing + "/profile.db"},
    };
    for (const Case& c : cases) {
        // Answers like getenv, with a null pointer for an unset name, so that unset and empty
        // variables can be told apart. The pointer it returns belongs to the case's own map.
        const auto lookup = [&](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(desktop::ProfilePath::resolve(c.overridePath, lookup), c.expected) << c.overridePath;
    }
}

TEST(ProfilePath, CreatesTheFolderAboveTheFile) {
    TempFolder folder;
    // Neither a nor b exists yet, so both levels have to be created.
    const std::string file = folder.file("a/b/profile.db");
    EXPECT_TRUE(desktop::ProfilePath::ensureParentFolder(file));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "a" / "b"));
}

} // namespace
