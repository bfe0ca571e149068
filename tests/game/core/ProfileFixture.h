#pragma once
// A fresh profile per test on the store the test is run with: the memory store, or a real
// SQLite file in a folder of its own. A relaunch drops the profile and, for the file, closes
// and reopens the database, so only what was committed survives it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/core/AppManager.h"

namespace coretest {

enum class StoreKind { Memory, SqliteFile };

std::string storeKindName(const ::testing::TestParamInfo<StoreKind>& info);

class ProfileTest : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// The profile as the game sees it (loaded on first use from the installed store).
    game::AppManager& profile() { return *game::AppManager::sharedInstance(); }
    /// The app is closed and started again on the same profile.
    void relaunch();
    /// Writes a key straight into the store (a profile left by an earlier session) and relaunches.
    void preset(const std::string& key, int value);
    /// The value under key that a crash right now would keep: for the file, what another
    /// connection reads; for the memory store, the value as of the last flush.
    int committed(const std::string& key, int defaultValue);
    /// Every committed key with its value.
    std::map<std::string, int> committedEntries();
    /// How many flushes the profile has asked for, where the store counts them (else -1).
    int flushCount() const { return _memory != nullptr ? _memory->flushCount() : -1; }

  private:
    void openStore();

    // The memory store, keeping what it held at its last flush.
    class CommittingMemoryStore : public engine::MemoryStore {
      public:
        bool flush() override {
            committed = entries();
            return MemoryStore::flush();
        }
        std::map<std::string, int> committed;
    };

    std::filesystem::path _folder;
    std::unique_ptr<engine::KeyValueStore> _store;
    CommittingMemoryStore* _memory = nullptr;
};

} // namespace coretest
