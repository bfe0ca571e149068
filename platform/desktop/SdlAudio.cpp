#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"

namespace desktop {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
// About 23 ms of latency: short enough for a jump sound to feel attached to the tap.
constexpr int kChunkSize = 1024;

// Full volume on the side panned to, falling to silence on the other at |pan| = 1.
void setPan(int channel, float pan) {
    pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log(engine::LogLevel::Warn, "audio: no sound system (%s); playing silently", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        engine::log(engine::LogLevel::Warn, "audio: no sound device opens (%s); playing silently",
                    Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, music] : _musics)
        Mix_FreeMusic(music.track);
    for (auto& [path, chunk] : _effects)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::reportOnce(const std::string& path, const char* what, const char* reason) {
    if (!_reported.insert(path).second)
        return;
    engine::log(engine::LogLevel::Warn, "audio: %s %s: %s", what, engine::quoteSafely(path).c_str(), reason);
}

bool SdlAudio::readAsset(std::string_view path, std::vector<unsigned char>& bytes) {
    // The engine's file layer holds every asset to the same rules (inside the root, a regular
    // file, a sane size) and reports a refusal itself.
    return engine::FileUtils::getInstance()->getData(std::string(path), bytes) && !bytes.empty();
}

Mix_Music* SdlAudio::music(std::string_view path) {
    if (const auto it = _musics.find(path); it != _musics.end())
        return it->second.track;
    // A file that fails to load is remembered as missing, so playing it again costs nothing.
    LoadedMusic& loaded = _musics[std::string(path)];
    if (readAsset(path, loaded.bytes)) {
        // The mixer decodes music while it plays, so the bytes stay with the track.
        SDL_RWops* source = SDL_RWFromConstMem(loaded.bytes.data(), static_cast<int>(loaded.bytes.size()));
        loaded.track = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
        if (!loaded.track) {
            reportOnce(std::string(path), "cannot load music", Mix_GetError());
            loaded.bytes.clear();
        }
    }
    return loaded.track;
}

Mix_Chunk* SdlAudio::effect(std::string_view path) {
    if (const auto it = _effects.find(path); it != _effects.end())
        return it->second;
    // A file that fails to load is remembered as missing, so playing it again costs nothing.
    Mix_Chunk*& loaded = _effects[std::string(path)];
    std::vector<unsigned char> bytes;
    if (readAsset(path, bytes)) {
        // Effects are decoded whole at load; the bytes can go right after.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        loaded = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!loaded)
            reportOnce(std::string(path), "cannot load effect", Mix_GetError());
    }
    return loaded;
}

void SdlAudio::preloadMusic(std::string_view path) {
    music(path);
}

void SdlAudio::playMusic(std::string_view path, bool loop) {
    Mix_Music* track = music(path);
    if (!track)
        return;
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        reportOnce(std::string(path), "cannot play music", Mix_GetError());
        return;
    }
    _currentMusic = path;
}

void SdlAudio::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData && !_currentMusic.empty()) {
        if (const auto it = _musics.find(_currentMusic); it != _musics.end()) {
            Mix_FreeMusic(it->second.track);
            _musics.erase(it);
        }
    }
    _currentMusic.clear();
}

void SdlAudio::pauseMusic() {
    Mix_PauseMusic();
}
void SdlAudio::resumeMusic() {
    Mix_ResumeMusic();
}
void SdlAudio::preloadEffect(std::string_view path) {
    effect(path);
}

unsigned SdlAudio::playEffect(std::string_view path, bool loop, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk)
        return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: dropping one more effect is better than cutting one short.
        return 0;
    }
    setPan(channel, pan);
    gain = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    return static_cast<unsigned>(channel) + 1;
}

void SdlAudio::pauseAllEffects() {
    Mix_Pause(-1);
}
void SdlAudio::resumeAllEffects() {
    Mix_Resume(-1);
}

bool SdlAudio::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}
bool SdlAudio::isMusicPaused() const {
    return Mix_PausedMusic() != 0;
}
int SdlAudio::playingEffectCount() const {
    return Mix_Playing(-1);
}
int SdlAudio::pausedEffectCount() const {
    return Mix_Paused(-1);
}

} // namespace desktop
