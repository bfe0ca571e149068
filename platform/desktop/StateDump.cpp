/*
 * Gathers the arguments, the stored profile and the game's own probe reports into one JSON object.
 */
#include "platform/desktop/StateDump.h"

#include "engine/host/StateProbe.h"
#include "engine/store/KeyValueStore.h"

namespace desktop {

nlohmann::json StateDump::build(long long frame, double time, double timeScale,
                                const engine::KeyValueStore& store) {
    // Starts as an explicit object so that an empty store is written as {} and not as null.
    nlohmann::json profile = nlohmann::json::object();
    for (const auto& [key, value] : store.entries())
        profile[key] = value;
    return {
        {"frame", frame},
        {"time", time},
        {"screen", engine::StateProbe::read("screen")},
        {"timeScale", timeScale},
        {"profile", std::move(profile)},
        {"run", engine::StateProbe::read("run")},
        {"dialogs", engine::StateProbe::read("dialogs")},
    };
}

} // namespace desktop
