// All sound goes through the profile, which honours the two stored switches.

#include <functional>
#include <string>
#include <vector>

#include "LayerFixture.h"

namespace coretest {
namespace {

using game::AppManager;

// Drives AppManager's sound calls under all four settings of the two switches and reads back what
// the recording audio engine was asked to do. In the table test each row names the switch
// settings, one call on the profile and the exact operations it must cause. The other tests look
// closer at single calls: the arguments an effect arrives with, the id handed back, and the flag
// passed on when the music stops.
struct SwitchCase {
    const char* name;
    bool music;
    bool sound;
    std::function<void(AppManager&)> act;
    std::vector<std::string> heard; // the audio engine's operations, in order
};

using AudioSwitches = LayerTest;

TEST_F(AudioSwitches, EachSwitchSilencesItsOwnKindOfSoundOnly) {
    const SwitchCase cases[] = {
        {"effect, both on",
         true,
         true,
         [](AppManager& p) { p.playSound("sound/gold.mp3", false); },
         {"playEffect"}},
        {"effect, effects off", true, false, [](AppManager& p) { p.playSound("sound/gold.mp3", false); }, {}},
        {"music, both on",
         true,
         true,
         [](AppManager& p) { p.playMusic("sound/bg.mp3", true); },
         {"playMusic"}},
        {"music, music off", false, true, [](AppManager& p) { p.playMusic("sound/bg.mp3", true); }, {}},
        {"stop, music off", false, false, [](AppManager& p) { p.stopMusic(true); }, {"stopMusic"}},
        {"pause, both on",
         true,
         true,
         [](AppManager& p) { p.pauseAudio(); },
         {"pauseMusic", "pauseAllEffects"}},
        {"pause, music off", false, true, [](AppManager& p) { p.pauseAudio(); }, {"pauseAllEffects"}},
        {"pause, effects off", true, false, [](AppManager& p) { p.pauseAudio(); }, {"pauseMusic"}},
        {"resume, both on",
         true,
         true,
         [](AppManager& p) { p.resumeAudio(); },
         {"resumeMusic", "resumeAllEffects"}},
        {"resume, both off", false, false, [](AppManager& p) { p.resumeAudio(); }, {}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The switches go into the store first because the profile takes them over in reload().
        // The record is cleared last, so whatever earlier rows or the reload left there is not
        // counted for this row.
        store.setBool("music_enabled", c.music);
        store.setBool("sound_enabled", c.sound);
        AppManager::reload();
        audio.clear();
        c.act(*AppManager::sharedInstance());
        std::vector<std::string> heard;
        for (const engine::NullAudio::Call& call : audio.calls()) {
            heard.push_back(call.operation);
        }
        // Comparing the whole list checks order and absence together: a pause with both switches
        // on must give pauseMusic before pauseAllEffects, and a resume with both off must give an
        // empty list.
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(AudioSwitches, AnEffectPlaysUnchangedAndAnswersWithItsIdOrZeroWhenSilenced) {
    AppManager& p = *AppManager::sharedInstance();
    EXPECT_NE(p.playSound("sound/gold.mp3", true), 0u);
    ASSERT_EQ(audio.calls().size(), 1u);
    const engine::NullAudio::Call& call = audio.calls()[0];
    EXPECT_EQ(call.path, "sound/gold.mp3");
    EXPECT_TRUE(call.flag);
    EXPECT_FLOAT_EQ(call.pitch, 1.0f);
    EXPECT_FLOAT_EQ(call.pan, 0.0f);
    EXPECT_FLOAT_EQ(call.gain, 1.0f);

    // Changing the field takes effect on the next call without a reload. The count staying at 1
    // shows that the silenced effect never reaches the engine.
    p.sound_enabled = false;
    EXPECT_EQ(p.playSound("sound/gold.mp3", false), 0u);
    EXPECT_EQ(audio.calls().size(), 1u);
}

TEST_F(AudioSwitches, StoppingTheMusicPassesTheReleaseWish) {
    AppManager::sharedInstance()->stopMusic(false);
    AppManager::sharedInstance()->stopMusic(true);
    ASSERT_EQ(audio.calls().size(), 2u);
    // Here flag holds the argument of stopMusic, so the two calls must show false and then true,
    // in the order they were made.
    EXPECT_FALSE(audio.calls()[0].flag);
    EXPECT_TRUE(audio.calls()[1].flag);
}

} // namespace
} // namespace coretest
