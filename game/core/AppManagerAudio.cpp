// All of the game's sound goes through here, so the two stored switches hold everywhere.

#include "engine/audio/AudioEngine.h"
#include "engine/host/Services.h"
#include "game/core/AppManager.h"

namespace game {

unsigned AppManager::playSound(const char* path, bool loop) {
    if (!sound_enabled) {
        return 0;
    }
    return engine::Services::audio().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

// With music off the request is dropped, not remembered, so after the switch is turned on a new
// call is needed to start the track.
void AppManager::playMusic(const char* path, bool loop) {
    if (music_enabled) {
        engine::Services::audio().playMusic(path, loop);
    }
}

// There is no switch test, so a track started before music was turned off can still be stopped.
void AppManager::stopMusic(bool release) {
    engine::Services::audio().stopMusic(release);
}

void AppManager::pauseAudio() {
    if (music_enabled) {
        engine::Services::audio().pauseMusic();
    }
    if (sound_enabled) {
        engine::Services::audio().pauseAllEffects();
    }
}

// The switches are read again here, so a channel turned off since pauseAudio() is not resumed.
void AppManager::resumeAudio() {
    if (music_enabled) {
        engine::Services::audio().resumeMusic();
    }
    if (sound_enabled) {
        engine::Services::audio().resumeAllEffects();
    }
}

} // namespace game
