/*
 * Keeps one process-wide set of service pointers next to built-in fallbacks. Each getter checks
 * its pointer on every call and answers with the fallback when it is null, so callers always get a
 * usable reference. Installing or resetting affects later calls only; a reference fetched earlier
 * still names the old object.
 */
#include "engine/host/Services.h"

#include "engine/audio/NullAudio.h"
#include "engine/host/Clock.h"
#include "engine/host/HostBridge.h"
#include "engine/store/MemoryStore.h"

namespace engine {
namespace {

struct Slots {
    MemoryStore fallbackStore;
    NullAudio fallbackAudio;
    NullHostBridge fallbackBridge;
    SystemClock fallbackClock;
    KeyValueStore* store = nullptr;
    AudioEngine* audio = nullptr;
    HostBridge* bridge = nullptr;
    Clock* clock = nullptr;
    bool autoplay = false;
};

// Built on first use, so it works even when called during another file's static initialisation.
Slots& slots() {
    static Slots instance;
    return instance;
}

} // namespace

KeyValueStore& Services::store() {
    return slots().store ? *slots().store : slots().fallbackStore;
}
AudioEngine& Services::audio() {
    return slots().audio ? *slots().audio : slots().fallbackAudio;
}
HostBridge& Services::hostBridge() {
    return slots().bridge ? *slots().bridge : slots().fallbackBridge;
}
Clock& Services::clock() {
    return slots().clock ? *slots().clock : slots().fallbackClock;
}

void Services::setStore(KeyValueStore* store) {
    slots().store = store;
}
void Services::setAudio(AudioEngine* audio) {
    slots().audio = audio;
}
void Services::setHostBridge(HostBridge* bridge) {
    slots().bridge = bridge;
}
void Services::setClock(Clock* clock) {
    slots().clock = clock;
}

bool Services::autoplay() {
    return slots().autoplay;
}
void Services::setAutoplay(bool on) {
    slots().autoplay = on;
}

// Clears the pointers and the flag only: the fallback objects live on with their state, such as
// the ad request count.
void Services::reset() {
    slots().autoplay = false;
    slots().store = nullptr;
    slots().audio = nullptr;
    slots().bridge = nullptr;
    slots().clock = nullptr;
}

} // namespace engine
