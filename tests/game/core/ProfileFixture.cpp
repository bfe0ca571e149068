/*
 * Gives every profile test its own store and puts the profile on top of it. SetUp, relaunch and
 * preset all end in openStore, which detaches the store, opens or reuses one, installs it and
 * reloads AppManager so that the next profile() call reads from it. The fixture owns the store
 * while Services holds a raw pointer, so the pointer is cleared before the store is destroyed.
 */
#include "ProfileFixture.h"

#include <stdlib.h>

#include "engine/host/Services.h"
#include "engine/store/SqliteStore.h"

namespace coretest {

std::string storeKindName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Memory ? "Memory" : "SqliteFile";
}

void ProfileTest::SetUp() {
    if (GetParam() == StoreKind::SqliteFile) {
        std::string pattern = (std::filesystem::temp_directory_path() / "profile-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    openStore();
}

void ProfileTest::TearDown() {
    game::AppManager::reload();
    engine::Services::setStore(nullptr);
    _store.reset();
    if (!_folder.empty()) {
        std::filesystem::remove_all(_folder);
    }
}

void ProfileTest::openStore() {
    engine::Services::setStore(nullptr);
    if (GetParam() == StoreKind::SqliteFile) {
        // Destroys the old store before the same file is opened again. The move below would keep
        // it alive until after the new connection was open.
        _store.reset();
        auto file = std::make_unique<engine::SqliteStore>((_folder / "profile.db").string());
        ASSERT_TRUE(file->isPersistent());
        _store = std::move(file);
    } else if (!_store) {
        // The memory store's contents live in this object alone, so a relaunch keeps it and
        // reloads just the profile.
        auto memory = std::make_unique<CommittingMemoryStore>();
        _memory = memory.get();
        _store = std::move(memory);
    }
    engine::Services::setStore(_store.get());
    game::AppManager::reload();
}

void ProfileTest::relaunch() {
    openStore();
}

void ProfileTest::preset(const std::string& key, int value) {
    _store->setInt(key, value);
    _store->flush();
    relaunch();
}

std::map<std::string, int> ProfileTest::committedEntries() {
    if (GetParam() == StoreKind::SqliteFile) {
        // A second connection sees only what the profile's connection has committed.
        engine::SqliteStore reader((_folder / "profile.db").string());
        return reader.entries();
    }
    return _memory->committed;
}

int ProfileTest::committed(const std::string& key, int defaultValue) {
    const std::map<std::string, int> entries = committedEntries();
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : defaultValue;
}

} // namespace coretest
