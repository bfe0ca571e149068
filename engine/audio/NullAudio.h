#pragma once
// Silent audio that remembers what it was asked, for headless runs, machines without a
// sound device, and tests that check what the game asked to hear. It keeps the latest
// kMaxRecordedCalls calls and a count of every operation, so a game that runs for days in
// a headless soak holds no more than a test does.

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

class NullAudio : public AudioEngine {
  public:
    /// One recorded call: the operation's name and its arguments (unused ones stay default).
    struct Call {
        std::string operation;
        std::string path;
        bool flag = false; // loop for plays, releaseData for stopMusic
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    void preloadMusic(std::string_view path) override;
    void playMusic(std::string_view path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void preloadEffect(std::string_view path) override;
    /// Records the call and returns ids 1, 2, 3, ... like a real mixer would.
    unsigned playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    /// Calls kept: far more than a test looks at, few enough to cost nothing.
    static constexpr std::size_t kMaxRecordedCalls = 1024;

    /// The latest calls (at most kMaxRecordedCalls), oldest first.
    const std::deque<Call>& calls() const { return _calls; }
    /// How many calls of the named operation were made since the last clear, all of them
    /// counted even when the oldest are no longer kept.
    int count(std::string_view operation) const;
    /// Forgets the recorded calls and counts.
    void clear();

  private:
    Call& record(std::string_view operation, std::string_view path = {}, bool flag = false);

    std::deque<Call> _calls;
    std::map<std::string, int, std::less<>> _counts;
    unsigned _nextEffectId = 1;
};

} // namespace engine
