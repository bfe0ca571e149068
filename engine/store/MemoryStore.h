#pragma once
// A store that lives in memory only: for tests and for when no profile file can be opened.

#include "engine/store/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
  public:
    bool getBool(std::string_view key, bool defaultValue) const override;
    int getInt(std::string_view key, int defaultValue) const override;
    void setBool(std::string_view key, bool value) override;
    void setInt(std::string_view key, int value) override;
    /// Always succeeds; counts the calls so tests can see that the game flushes.
    bool flush() override;
    std::map<std::string, int> entries() const override;

    /// How many times flush() has been called.
    int flushCount() const { return _flushCount; }

  private:
    std::map<std::string, int, std::less<>> _values;
    int _flushCount = 0;
};

} // namespace engine
