#pragma once
// Silent audio that remembers every call, for headless runs, machines without a sound
// device, and tests that check what the game asked to hear.

#include <string>
#include <vector>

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

    /// Every call so far, oldest first.
    const std::vector<Call>& calls() const { return _calls; }
    /// How many calls of the named operation were recorded.
    int count(std::string_view operation) const;
    /// Forgets the recorded calls.
    void clear() { _calls.clear(); }

  private:
    void record(std::string_view operation, std::string_view path = {}, bool flag = false);

    std::vector<Call> _calls;
    unsigned _nextEffectId = 1;
};

} // namespace engine
