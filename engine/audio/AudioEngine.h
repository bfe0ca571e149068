#pragma once
// The game's sound: one music track at a time and any number of short effects.
// Paths are relative to the asset root. Implementations never fail loudly: a sound that
// cannot be loaded or played logs once and stays silent.

#include <string_view>

namespace engine {

class AudioEngine {
  public:
    virtual ~AudioEngine() = default;

    /// Loads a music track ahead so that playing it later does not stall a frame.
    virtual void preloadMusic(std::string_view path) = 0;
    /// Replaces the current track with path, from its start; loop repeats it without end.
    virtual void playMusic(std::string_view path, bool loop) = 0;
    /// Stops the track; releaseData also frees its decoded data.
    virtual void stopMusic(bool releaseData) = 0;
    /// Pauses the track where it is.
    virtual void pauseMusic() = 0;
    /// Continues a paused track.
    virtual void resumeMusic() = 0;

    /// Loads an effect ahead so that its first play is instant.
    virtual void preloadEffect(std::string_view path) = 0;
    /// Starts an effect; pitch 1 is unchanged, pan -1 left .. 1 right, gain 0..1.
    /// Returns an id for the playing sound, 0 when nothing plays.
    virtual unsigned playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) = 0;
    /// Pauses every playing effect.
    virtual void pauseAllEffects() = 0;
    /// Continues every paused effect.
    virtual void resumeAllEffects() = 0;
};

} // namespace engine
