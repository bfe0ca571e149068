// The mixer backend with SDL's dummy driver: MP3 music and effects load, play, pause and
// resume; what cannot be played stays silent instead of failing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/runtime/ResetAll.h"
#include "platform/desktop/SdlAudio.h"

namespace {

// A mono 16-bit sine tone: enough for the encoder and decoder to do real work.
void writeToneWav(const std::string& path, double seconds) {
    constexpr int kRate = 22050;
    // The cast drops any fraction of a sample: 0.5 seconds gives 11025 samples and 2.0 seconds
    // gives 44100.
    const int samples = static_cast<int>(seconds * kRate);
    std::vector<std::int16_t> data(samples);
    for (int i = 0; i < samples; ++i) {
        // A peak of 8000 stays well inside the 16-bit range, and 440 Hz at this rate takes about
        // 50 samples for each wave.
        data[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / kRate));
    }
    // Copies the bytes in the machine's own order, which suits the little-endian fields of a WAV
    // header on a little-endian host.
    const auto put32 = [](std::ofstream& out, std::uint32_t v) {
        out.write(reinterpret_cast<const char*>(&v), 4);
    };
    const auto put16 = [](std::ofstream& out, std::uint16_t v) {
        out.write(reinterpret_cast<const char*>(&v), 2);
    };
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is the other 36 header bytes plus the
    // data. Two seconds of sound are 88200 bytes, which gives 88236.
    put32(out, 36 + bytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    // The format chunk is 16 bytes long: PCM, one channel, the sample rate, the bytes per second,
    // 2 bytes per sample frame and 16 bits per sample. A change to the channels or the sample
    // width must reach the last three and the data size as well.
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    out.write(reinterpret_cast<const char*>(data.data()), bytes);
}

// Needs lame on the PATH and an existing sound folder. A failed ASSERT leaves only this helper, so
// SetUp still goes on with its next step.
void encodeMp3(const TempFolder& folder, const std::string& name, double seconds) {
    const std::string wav = folder.file(name + ".wav");
    writeToneWav(wav, seconds);
    // The single quotes keep a path with spaces in one piece for the shell.
    const std::string command =
        "lame --quiet -b 64 '" + wav + "' '" + folder.file("sound/" + name + ".mp3") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class SdlAudioTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::resetAll();
        // Has to come before the encoding, which writes its MP3 files into this folder.
        std::filesystem::create_directories(folder.path() / "sound");
        encodeMp3(folder, "music", 2.0);
        encodeMp3(folder, "effect", 0.5);
        engine::FileUtils::getInstance()->setAssetRoot(folder.path().string());
        // The dummy driver needs no sound card; CI sets it too, a developer may not have.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // SDL chooses its driver when audio is opened, so the variable must be set by now. The 0
        // given to setenv keeps a value that is already in the environment.
        audio = desktop::SdlAudio::open();
        ASSERT_NE(audio, nullptr) << "the dummy audio driver should always open";
    }

    void TearDown() override {
        audio.reset();
        engine::resetAll();
    }

    // Declared before audio, so it is destroyed after it.
    TempFolder folder;
    std::unique_ptr<desktop::SdlAudio> audio;
};

TEST_F(SdlAudioTest, PlaysPausesAndResumesMusicAndEffects) {
    std::vector<std::string> logged;
    // The sink holds a reference to logged, so it has to be reset before that vector goes out of
    // scope.
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { logged.push_back(line); });
    audio->preloadMusic("sound/music.mp3");
    audio->preloadEffect("sound/effect.mp3");
    audio->playMusic("sound/music.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    const unsigned id = audio->playEffect("sound/effect.mp3", false, 1.0f, -0.5f, 0.8f);
    // An id of 0 stands for an effect that did not start.
    EXPECT_NE(id, 0u);
    EXPECT_EQ(audio->playingEffectCount(), 1);

    audio->pauseMusic();
    // The effect lasts half a second and does not loop, so the pause has to follow its start
    // closely for the count of 1 below to hold.
    audio->pauseAllEffects();
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_EQ(audio->pausedEffectCount(), 1);

    audio->resumeMusic();
    audio->resumeAllEffects();
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(audio->pausedEffectCount(), 0);
    EXPECT_TRUE(audio->isMusicPlaying());

    audio->stopMusic(true);
    EXPECT_FALSE(audio->isMusicPlaying());
    // A released track loads again on the next play.
    audio->playMusic("sound/music.mp3", false);
    EXPECT_TRUE(audio->isMusicPlaying());
    engine::resetLogSink();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SdlAudioTest, SoundsThatCannotBePlayedStaySilent) {
    const char* paths[] = {"sound/missing.mp3", "/etc/passwd", "../outside.mp3", ""};
    for (const char* path : paths) {
        EXPECT_EQ(audio->playEffect(path, false, 1.0f, 0.0f, 1.0f), 0u) << path;
        audio->playMusic(path, true);
        EXPECT_FALSE(audio->isMusicPlaying()) << path;
    }
}

TEST_F(SdlAudioTest, SoundsThatAreNoFilesAreRefusedByTheFileRulesWithoutWaiting) {
    ASSERT_EQ(mkfifo(folder.file("sound/pipe.mp3").c_str(), 0644), 0);
    // Its name ends in .mp3 like a real sound, so only the kind of the entry can give it away.
    std::filesystem::create_directory(folder.file("sound/folder.mp3"));
    // Should the mixer ever open the pipe itself it would wait for a writer for ever; this
    // one comes along, so such a fault shows as a failed check rather than a hung test.
    std::atomic<bool> done = false;
    // Nothing between here and the join may leave the test early: destroying a thread that is
    // still joinable ends the whole process. That is why the checks below are EXPECT and not
    // ASSERT.
    std::thread writer([&]() {
        while (!done) {
            // A non-blocking open for writing fails as long as nobody has the pipe open for
            // reading. Failure is thus the normal case, and success means that a reader is
            // waiting; closing the pipe again gives that reader an end of file and frees it.
            const int fd = open(folder.file("sound/pipe.mp3").c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    std::vector<std::string> logged;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { logged.push_back(line); });
    audio->playMusic("sound/pipe.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->playEffect("sound/folder.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    audio->playMusic("sound/folder.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());
    // Must be set before the join, as the writer otherwise loops for as long as no reader turns
    // up.
    done = true;
    writer.join();
    engine::resetLogSink();
    const std::vector<std::string> expected = {"'sound/pipe.mp3': not a regular file",
                                               "'sound/folder.mp3': a folder, not a file"};
    // Three attempts give two lines: the folder is tried as an effect and then as music but
    // reported once.
    EXPECT_EQ(logged, expected);
}

TEST(NullAudio, KeepsTheLatestCallsAndCountsThemAll) {
    engine::NullAudio audio;
    constexpr int kPlays = 100000;
    for (int i = 0; i < kPlays; ++i)
        audio.playEffect("sound/gold" + std::to_string(i) + ".mp3", false, 1.0f, 0.0f, 1.0f);
    audio.pauseAllEffects();
    // The list of calls stops growing at its cap, while the counts below still cover all 100000
    // plays.
    EXPECT_EQ(audio.calls().size(), engine::NullAudio::kMaxRecordedCalls);
    EXPECT_EQ(audio.count("playEffect"), kPlays);
    EXPECT_EQ(audio.count("pauseAllEffects"), 1);
    EXPECT_EQ(audio.calls().back().operation, "pauseAllEffects");
    // The pause is the last entry, so the one before it must be the final play, gold99999. This
    // shows that the oldest calls are dropped and not the newest.
    EXPECT_EQ(audio.calls()[audio.calls().size() - 2].path,
              "sound/gold" + std::to_string(kPlays - 1) + ".mp3");
    audio.clear();
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(audio.count("playEffect"), 0);
}

TEST(NullAudio, RecordsEveryCallWithItsArguments) {
    engine::NullAudio audio;
    audio.playMusic("sound/bg.mp3", true);
    EXPECT_EQ(audio.playEffect("sound/gold.mp3", false, 1.0f, 0.25f, 0.5f), 1u);
    EXPECT_EQ(audio.playEffect("sound/gold.mp3", true, 1.0f, 0.0f, 1.0f), 2u);
    audio.stopMusic(true);
    audio.pauseAllEffects();
    ASSERT_EQ(audio.calls().size(), 5u);
    EXPECT_EQ(audio.calls()[0].operation, "playMusic");
    // The flag holds the loop argument for playMusic; in entry 3 it holds the argument given to
    // stopMusic.
    EXPECT_TRUE(audio.calls()[0].flag);
    EXPECT_EQ(audio.calls()[1].path, "sound/gold.mp3");
    EXPECT_FLOAT_EQ(audio.calls()[1].pan, 0.25f);
    EXPECT_FLOAT_EQ(audio.calls()[1].gain, 0.5f);
    EXPECT_TRUE(audio.calls()[3].flag);
    EXPECT_EQ(audio.count("playEffect"), 2);
}

} // namespace
