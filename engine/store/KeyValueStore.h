#pragma once
// The persistent key-value store the game keeps its profile in: integer values by key
// (bools are stored as 0 and 1), read with a default, written with set, made durable by flush.

#include <map>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    /// The value under key as a bool (any non-zero integer is true), or defaultValue if absent.
    virtual bool getBool(std::string_view key, bool defaultValue) const = 0;
    /// The value under key, or defaultValue if absent.
    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    /// Writes value under key; durable only after the next successful flush().
    virtual void setBool(std::string_view key, bool value) = 0;
    /// Writes value under key; durable only after the next successful flush().
    virtual void setInt(std::string_view key, int value) = 0;
    /// Commits every set since the last flush; false (and one log line) when that fails.
    virtual bool flush() = 0;
    /// Every stored key with its current value, in key order (for state dumps and tests).
    virtual std::map<std::string, int> entries() const = 0;
};

} // namespace engine
