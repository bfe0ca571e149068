#pragma once
// The JSON a script's dump command writes: where the game is and what it holds.

#include <nlohmann/json.hpp>

namespace engine {
class KeyValueStore;
}

namespace desktop {

class StateDump {
  public:
    /// frame and time (seconds of fixed steps), the root layer's screen, the time scale, every
    /// stored profile key, and the game's "run" and "dialogs" reports (null while the game
    /// provides none).
    static nlohmann::json build(long long frame, double time, double timeScale,
                                const engine::KeyValueStore& store);
};

} // namespace desktop
