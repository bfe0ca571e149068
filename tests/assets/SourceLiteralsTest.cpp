// The game-code scan must find the asset literals a programmer writes and nothing in comments.
#include "SourceLiterals.h"

#include <gtest/gtest.h>

TEST(SourceLiterals, FindsLiteralsOutsideComments) {
    const std::string source = "// \"old/commented.png\"\n"
                               "auto a = \"game/loading.png\"; /* \"block/comment.png\"\n */ char q = '\"';\n"
                               "auto b = \"say \\\"hi\\\"\"; auto c = \"hero%drun_%d.png\";\n";
    const auto found = stringLiterals(source);
    // Stops the test on a wrong count, because the checks below index up to found[2].
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], (std::pair<std::string, int>{"game/loading.png", 2}));
    EXPECT_EQ(found[1], (std::pair<std::string, int>{"say \"hi\"", 4}));
    EXPECT_EQ(found[2], (std::pair<std::string, int>{"hero%drun_%d.png", 4}));
}

TEST(SourceLiterals, TellsAssetNamesAndPatterns) {
    struct Case {
        const char* literal;
        bool asset;
        const char* matching; // a name the pattern must produce, or null
        const char* notMatching;
    };
    const Case cases[] = {
        {"sound/button.mp3", true, nullptr, nullptr},
        {"map/city%d_%d.tmx", true, "map/city10_4.tmx", "map/cityE3_1.tmx"},
        {"renwu/%02d.png", true, "renwu/07.png", "renwu/x.png"},
        {"hero%drun_1.png", true, "hero2run_1.png", "hero2run_2.png"},
        {"%d;", false, nullptr, nullptr},
        {"png", false, nullptr, nullptr},
        {"Menu text.png with spaces", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(looksLikeAssetName(c.literal), c.asset) << c.literal;
        if (c.matching) {
            // The whole name has to match, not a part of it. In hero%drun_1.png only %d varies, so
            // hero2run_1.png fits and hero2run_2.png does not.
            EXPECT_TRUE(std::regex_match(c.matching, patternRegex(c.literal))) << c.literal;
        }
        if (c.notMatching) {
            EXPECT_FALSE(std::regex_match(c.notMatching, patternRegex(c.literal))) << c.literal;
        }
    }
}
