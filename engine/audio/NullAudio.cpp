/*
 * Answers each audio request by writing it to a bounded log and a per-operation tally, and plays
 * nothing. The overrides all pass through record, which updates both, and playEffect then fills in
 * the details that record does not take. Log and tally can differ: after 1025 calls to one
 * operation the log holds 1024 and the count says 1025.
 */
#include "engine/audio/NullAudio.h"

#include <limits>

namespace engine {

NullAudio::Call& NullAudio::record(std::string_view operation, std::string_view path, bool flag) {
    // Dropping the oldest before adding keeps the log from ever exceeding the cap.
    if (_calls.size() >= kMaxRecordedCalls)
        _calls.pop_front();
    Call call;
    call.operation = operation;
    call.path = path;
    call.flag = flag;
    _calls.push_back(std::move(call));
    // The operations are the nine names of this class, so the map never grows past them.
    const auto it = _counts.find(operation);
    // The map's transparent comparison lets find take a string_view, so a string is built only for
    // an operation's first call. The tally stops at the largest int instead of overflowing.
    if (it == _counts.end())
        _counts.emplace(std::string(operation), 1);
    else if (it->second < std::numeric_limits<int>::max())
        ++it->second;
    return _calls.back();
}

// Effect ids are not reset, so numbering carries on after a clear.
void NullAudio::clear() {
    _calls.clear();
    _counts.clear();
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
    // The reference is to the newest log entry and must be used before another call can push it
    // out.
    Call& call = record("playEffect", path, loop);
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    const unsigned id = _nextEffectId++;
    // 0 means "nothing plays", so the ids skip it when they wrap around.
    if (_nextEffectId == 0)
        _nextEffectId = 1;
    return id;
}

void NullAudio::pauseAllEffects() {
    record("pauseAllEffects");
}
void NullAudio::resumeAllEffects() {
    record("resumeAllEffects");
}

int NullAudio::count(std::string_view operation) const {
    const auto it = _counts.find(operation);
    return it == _counts.end() ? 0 : it->second;
}

} // namespace engine
