/*
 * Maps field names to callbacks and runs a callback only when its field is read, so reports are
 * never cached.
 */
#include "engine/host/StateProbe.h"

#include <map>

namespace engine {
namespace {

// The transparent comparator lets find() take a string_view without building a string.
std::map<std::string, StateProbe::Provider, std::less<>>& providers() {
    static std::map<std::string, StateProbe::Provider, std::less<>> registry;
    return registry;
}

} // namespace

void StateProbe::setProvider(std::string_view field, Provider provider) {
    providers()[std::string(field)] = std::move(provider);
}

void StateProbe::clearProvider(std::string_view field) {
    const auto it = providers().find(field);
    if (it != providers().end())
        providers().erase(it);
}

void StateProbe::clearAll() {
    providers().clear();
}

nlohmann::json StateProbe::read(std::string_view field) {
    const auto it = providers().find(field);
    // Calling an empty std::function would throw, so it reads as JSON null too.
    if (it == providers().end() || !it->second)
        return nullptr;
    return it->second();
}

} // namespace engine
