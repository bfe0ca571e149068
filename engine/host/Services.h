#pragma once
// Where the game finds the outside world: the profile store, the audio, the host bridge and
// the calendar. The host installs its implementations at start; until then (and in tests
// that install nothing) each slot answers with a harmless in-memory or silent stand-in.
// The slots do not own what is installed: the installer keeps it alive while installed.

namespace engine {

class KeyValueStore;
class AudioEngine;
class HostBridge;
class Clock;

class Services {
  public:
    /// The profile store (a memory store until one is installed).
    static KeyValueStore& store();
    /// The audio engine (silent until one is installed).
    static AudioEngine& audio();
    /// The host bridge (one that shows nothing until one is installed).
    static HostBridge& hostBridge();
    /// The calendar (the machine's own until one is installed).
    static Clock& clock();

    /// Installs store; null puts the stand-in back.
    static void setStore(KeyValueStore* store);
    /// Installs audio; null puts the stand-in back.
    static void setAudio(AudioEngine* audio);
    /// Installs bridge; null puts the stand-in back.
    static void setHostBridge(HostBridge* bridge);
    /// Installs clock; null puts the stand-in back.
    static void setClock(Clock* clock);
    /// True while the built-in player should play instead of the person (--autoplay).
    static bool autoplay();
    /// Turns the built-in player on or off.
    static void setAutoplay(bool on);

    /// Puts every stand-in back (and autoplay off).
    static void reset();
};

} // namespace engine
