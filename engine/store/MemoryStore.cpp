/*
 * Keeps the values in a sorted map, with bools passing through the integer calls as 0 and 1;
 * flush() only counts.
 */
#include "engine/store/MemoryStore.h"

namespace engine {

bool MemoryStore::getBool(std::string_view key, bool defaultValue) const {
    return getInt(key, defaultValue ? 1 : 0) != 0;
}

int MemoryStore::getInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void MemoryStore::setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void MemoryStore::setInt(std::string_view key, int value) {
    // The map's comparator accepts a string_view, so a std::string is built only for a new key.
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

bool MemoryStore::flush() {
    ++_flushCount;
    return true;
}

std::map<std::string, int> MemoryStore::entries() const {
    return {_values.begin(), _values.end()};
}

} // namespace engine
