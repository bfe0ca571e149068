// The profile store on real SQLite files: values survive, damage is survived, kills lose
// nothing that was flushed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

TEST(SqliteStore, ValuesSurviveReopeningAndMissingKeysGiveDefaults) {
    TempFolder folder;
    const std::string path = folder.file("profile.db");
    {
        engine::SqliteStore store(path);
        ASSERT_TRUE(store.isPersistent());
        store.setInt("_rubyNum", 120);
        store.setInt("_topFen", -7);
        store.setBool("_hero2Buy", true);
        store.setBool("music_enabled", false);
        store.setInt("_rubyNum", 125); // the last write wins
        EXPECT_TRUE(store.flush());
    }
    engine::SqliteStore store(path);
    EXPECT_EQ(store.getInt("_rubyNum", 0), 125);
    EXPECT_EQ(store.getInt("_topFen", 0), -7);
    EXPECT_TRUE(store.getBool("_hero2Buy", false));
    EXPECT_FALSE(store.getBool("music_enabled", true));
    EXPECT_EQ(store.getInt("jiesuoLev", 1), 1);
    EXPECT_TRUE(store.getBool("sound_enabled", true));
    const std::map<std::string, int> expected{
        {"_hero2Buy", 1}, {"_rubyNum", 125}, {"_topFen", -7}, {"music_enabled", 0}};
    EXPECT_EQ(store.entries(), expected);
    EXPECT_TRUE(store.movedAsidePath().empty());
}

TEST(SqliteStore, ReadsSeeUnflushedWritesAndClosingCommitsThem) {
    TempFolder folder;
    const std::string path = folder.file("profile.db");
    {
        engine::SqliteStore store(path);
        store.setInt("_chongciNum", 3);
        EXPECT_EQ(store.getInt("_chongciNum", 0), 3);
    }
    EXPECT_EQ(engine::SqliteStore(path).getInt("_chongciNum", 0), 3);
}

// Writes a healthy profile, then spoils the file in one of several ways.
struct Damage {
    const char* name;
    void (*spoil)(const std::string& path);
};

void truncateTo(const std::string& path, std::uintmax_t size) {
    fs::resize_file(path, size);
}

const Damage kDamages[] = {
    {"garbage",
     [](const std::string& path) {
         std::ofstream(path, std::ios::binary | std::ios::trunc)
             << "this is not a database, just some text a user saved here";
     }},
    {"truncated header", [](const std::string& path) { truncateTo(path, 60); }},
    {"truncated pages", [](const std::string& path) { truncateTo(path, fs::file_size(path) / 2); }},
    {"zeroed header",
     [](const std::string& path) {
         std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
         const std::string zeros(100, '\0');
         file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
     }},
};

class DamagedStore : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAndTheDefaultsComeBack) {
    TempFolder folder;
    const std::string path = folder.file("profile.db");
    {
        engine::SqliteStore store(path);
        // Enough rows to span several pages, so cutting the file loses table pages.
        for (int i = 0; i < 400; ++i)
            store.setInt("key_with_a_long_name_" + std::to_string(i), i);
        store.setInt("_rubyNum", 99);
        ASSERT_TRUE(store.flush());
    }
    ASSERT_FALSE(fs::exists(path + "-wal") && fs::file_size(path + "-wal") > 0);
    GetParam().spoil(path);

    engine::SqliteStore store(path);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getInt("_rubyNum", 0), 0);
    EXPECT_TRUE(store.entries().empty());
    ASSERT_FALSE(store.movedAsidePath().empty());
    EXPECT_TRUE(fs::exists(store.movedAsidePath()));
    EXPECT_NE(store.movedAsidePath().find("profile.db.corrupt-"), std::string::npos);

    // The fresh file works like any other.
    store.setInt("_rubyNum", 5);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getInt("_rubyNum", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore, testing::ValuesIn(kDamages), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
});

TEST(SqliteStore, AnUnusableLocationFallsBackToMemory) {
    TempFolder folder;
    // A folder where the file should be: SQLite cannot open it as a database.
    const std::string path = folder.file("profile.db");
    fs::create_directory(path);
    engine::SqliteStore store(path);
    EXPECT_FALSE(store.isPersistent());
    store.setInt("_rubyNum", 7);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getInt("_rubyNum", 0), 7);
}

TEST(SqliteStore, AWriteThatCannotHappenIsLoggedOnceAndFailsTheFlush) {
    TempFolder folder;
    const std::string path = folder.file("profile.db");
    engine::SqliteStore other(path);
    engine::SqliteStore store(path);
    other.setInt("held", 1); // the other copy now holds the write lock until it flushes

    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    store.setInt("_rubyNum", 1);
    store.setInt("_rubyNum", 2);
    const bool flushed = store.flush();
    engine::resetLogSink();

    EXPECT_FALSE(flushed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    // Once the lock is gone, writing works again.
    ASSERT_TRUE(other.flush());
    store.setInt("_rubyNum", 3);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(engine::SqliteStore(path).getInt("_rubyNum", 0), 3);
}

TEST(SqliteStore, AFileThatCanBeReadButNotWrittenIsLoadedAndChangesStayInMemory) {
    TempFolder folder;
    const std::string path = folder.file("profile.db");
    {
        engine::SqliteStore store(path);
        store.setInt("_rubyNum", 42);
        store.setBool("music_enabled", false);
        ASSERT_TRUE(store.flush());
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    // Root writes anywhere, so the store is tried as an ordinary user; each failed check is
    // its own exit status.
    const ChildResult result = runInChild({.unprivileged = true}, [&]() {
        std::vector<std::string> lines;
        engine::setLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
        engine::SqliteStore store(path);
        if (store.getInt("_rubyNum", 0) != 42 || store.getBool("music_enabled", true))
            return 10;
        if (store.isPersistent())
            return 11;
        store.setInt("_rubyNum", 50);
        if (!store.flush() || store.getInt("_rubyNum", 0) != 50)
            return 12;
        if (lines.size() != 1 || lines[0].find("will not be saved") == std::string::npos)
            return 13;
        return 0;
    });
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(engine::SqliteStore(path).getInt("_rubyNum", 0), 42) << "the file is as it was";
}

TEST(MemoryStore, BehavesLikeTheFileStore) {
    engine::MemoryStore store;
    EXPECT_EQ(store.getInt("a", 4), 4);
    store.setBool("b", true);
    store.setInt("a", 2);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getInt("a", 4), 2);
    EXPECT_EQ(store.getInt("b", 0), 1);
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(store.entries(), (std::map<std::string, int>{{"a", 2}, {"b", 1}}));
}

// The child sets a counter and a ring of keys derived from it, flushes, and only then
// reports the counter on a pipe. Whatever the moment of the kill, the database must open
// and hold a state at least as new as the last report, and that state must be whole.
constexpr int kRing = 16;

[[noreturn]] void runWriter(const std::string& path, int reportFd, int cycles) {
    engine::SqliteStore store(path);
    int counter = store.getInt("counter", 0);
    for (int i = 0; i < cycles; ++i) {
        ++counter;
        store.setInt("ring_" + std::to_string(counter % kRing), counter);
        store.setInt("counter", counter);
        if (!store.flush())
            _exit(3);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter)
            _exit(4);
    }
    _exit(0);
}

void expectWholeState(const std::string& path, int lastReported) {
    engine::SqliteStore store(path);
    ASSERT_TRUE(store.isPersistent());
    ASSERT_TRUE(store.movedAsidePath().empty()) << "a kill damaged the database";
    const int counter = store.getInt("counter", 0);
    ASSERT_GE(counter, lastReported) << "a flushed value was lost";
    for (int value = std::max(1, counter - kRing + 1); value <= counter; ++value) {
        ASSERT_EQ(store.getInt("ring_" + std::to_string(value % kRing), -1), value)
            << "a commit was applied in part";
    }
}

TEST(SqliteStore, KillsAtRandomMomentsLoseNoFlushedValue) {
    TempFolder folder;
    const std::string path = folder.file("profile.db");
    // 10 000 set-and-flush cycles in 50 runs of a writer, each killed at a random moment.
    constexpr int kKills = 50;
    constexpr int kCyclesPerRun = 10000 / kKills;
    std::mt19937 random(20261223);
    int lastReported = 0;
    for (int round = 0; round < kKills; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            runWriter(path, fds[1], kCyclesPerRun);
        }
        close(fds[1]);
        // Wait for a random number of flushes, then kill a few microseconds later, which
        // lands anywhere inside a set, a flush or between them.
        const int reportsBeforeKill = std::uniform_int_distribution<int>(0, kCyclesPerRun - 1)(random);
        int value = 0;
        for (int seen = 0; seen < reportsBeforeKill && read(fds[0], &value, sizeof value) == sizeof value;
             ++seen) {
            lastReported = value;
        }
        usleep(std::uniform_int_distribution<unsigned>(0, 300)(random));
        kill(child, SIGKILL);
        while (read(fds[0], &value, sizeof value) == sizeof value)
            lastReported = value;
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the writer failed by itself with status " << status;
        expectWholeState(path, lastReported);
    }
}

} // namespace
