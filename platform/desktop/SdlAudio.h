#pragma once
// The game's sound on SDL2_mixer: one music track and up to 32 effects at once.
// Pitch is accepted and ignored: the mixer has no resampling per channel, and the game only
// ever plays at pitch 1.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace desktop {

class SdlAudio : public engine::AudioEngine {
  public:
    /// Opens the default audio device for sounds under the asset root; null (with one log
    /// line) when no device opens, so the caller can fall back to silence.
    static std::unique_ptr<SdlAudio> open();
    /// Stops everything, frees every loaded sound and closes the device.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void preloadMusic(std::string_view path) override;
    void playMusic(std::string_view path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void preloadEffect(std::string_view path) override;
    /// Returns the mixer channel plus one, or 0 when the effect cannot play.
    unsigned playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    /// True while a track plays (paused counts as playing).
    bool isMusicPlaying() const;
    /// True while the track is paused.
    bool isMusicPaused() const;
    /// How many effect channels are playing (paused ones included).
    int playingEffectCount() const;
    /// How many effect channels are paused.
    int pausedEffectCount() const;

  private:
    SdlAudio() = default;
    // A decoded-as-it-plays track and the file bytes it reads from.
    struct LoadedMusic {
        Mix_Music* track = nullptr;
        std::vector<unsigned char> bytes;
    };

    Mix_Music* music(std::string_view path);
    Mix_Chunk* effect(std::string_view path);
    // The asset's bytes through the engine's file layer; false (reported there) when refused.
    static bool readAsset(std::string_view path, std::vector<unsigned char>& bytes);
    void reportOnce(const std::string& path, const char* what, const char* reason);

    std::map<std::string, LoadedMusic, std::less<>> _musics;
    std::map<std::string, Mix_Chunk*, std::less<>> _effects;
    std::set<std::string, std::less<>> _reported;
    std::string _currentMusic;
};

} // namespace desktop
