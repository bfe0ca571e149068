#include "engine/audio/NullAudio.h"

#include <algorithm>

namespace engine {

void NullAudio::record(std::string_view operation, std::string_view path, bool flag) {
    Call call;
    call.operation = operation;
    call.path = path;
    call.flag = flag;
    _calls.push_back(std::move(call));
}

void NullAudio::preloadMusic(std::string_view path) {
    record("preloadMusic", path);
}
void NullAudio::playMusic(std::string_view path, bool loop) {
    record("playMusic", path, loop);
}
void NullAudio::stopMusic(bool releaseData) {
    record("stopMusic", {}, releaseData);
}
void NullAudio::pauseMusic() {
    record("pauseMusic");
}
void NullAudio::resumeMusic() {
    record("resumeMusic");
}
void NullAudio::preloadEffect(std::string_view path) {
    record("preloadEffect", path);
}

unsigned NullAudio::playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) {
    record("playEffect", path, loop);
    _calls.back().pitch = pitch;
    _calls.back().pan = pan;
    _calls.back().gain = gain;
    return _nextEffectId++;
}

void NullAudio::pauseAllEffects() {
    record("pauseAllEffects");
}
void NullAudio::resumeAllEffects() {
    record("resumeAllEffects");
}

int NullAudio::count(std::string_view operation) const {
    return static_cast<int>(
        std::count_if(_calls.begin(), _calls.end(), [&](const Call& c) { return c.operation == operation; }));
}

} // namespace engine
