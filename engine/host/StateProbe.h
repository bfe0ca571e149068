#pragma once
// A registry of named state reports for the host's JSON dumps: the game registers a provider
// for "screen", "run" or "dialogs", and the dump asks each field's provider at dump time.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class StateProbe {
  public:
    using Provider = std::function<nlohmann::json()>;

    /// Makes provider answer for field, replacing an earlier one.
    static void setProvider(std::string_view field, Provider provider);
    /// Forgets the provider of field.
    static void clearProvider(std::string_view field);
    /// Forgets every provider (a new app instance starts clean).
    static void clearAll();
    /// The field's current report, or null when nothing provides it.
    static nlohmann::json read(std::string_view field);
};

} // namespace engine
