// Sounds must carry the gapless tag (or effects run long and music loops stutter), at the rate
// the mixer opens, and last as long as their role needs.
#include "AssetTree.h"
#include "BinaryHeaders.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The looping tracks; every other MP3 is a one-shot effect.
const std::set<std::string> kMusic = {"sound/bg.mp3", "sound/game1.mp3", "sound/game2.mp3", "sound/game3.mp3",
                                      "sound/boss.mp3"};
} // namespace

TEST(SoundFormat, EverySoundIsGaplessAndLastsAsLongAsItsRole) {
    int checked = 0;
    for (const auto& rel : generatedTree().files()) {
        if (!rel.ends_with(".mp3"))
            continue;
        ++checked;
        const auto facts = gaplessMp3Facts(generatedTree().root() / rel);
        if (!facts) {
            ADD_FAILURE() << rel << " has no gapless (Info/LAME) tag frame";
            continue;
        }
        EXPECT_EQ(facts->sampleRate, 44100) << rel;
        const double seconds = static_cast<double>(facts->samples) / facts->sampleRate;
        if (kMusic.count(rel)) {
            // Long enough not to nag, short enough to generate at every clean build.
            EXPECT_GE(seconds, 20.0) << rel;
            EXPECT_LE(seconds, 60.0) << rel;
        } else {
            // Effects overlap freely, so one that rings on clutters the mix.
            EXPECT_GE(seconds, 0.05) << rel;
            EXPECT_LE(seconds, 3.0) << rel;
        }
    }
    if (checked == 0)
        GTEST_SKIP() << "no sounds generated yet";
}
