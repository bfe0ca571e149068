#pragma once
// The profile store on one SQLite file: a single table of keys and integer values.
//
// A write transaction stays open between flushes, so set() only touches the page cache and
// flush() is the one commit; with the WAL journal and synchronous=NORMAL a commit costs no
// fsync, yet a process killed at any moment keeps every commit that returned.

#include <string>

#include "engine/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
  public:
    /// Opens or creates the database at path. A file that is damaged or not a database is
    /// moved aside under a timestamped name and a fresh one starts from the defaults. A file
    /// that can be read but not written is loaded and its values live on in memory; if no
    /// file can be used at all the values live in memory from the defaults. Each case logs once.
    explicit SqliteStore(std::string path);
    /// Commits whatever was set since the last flush.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool getBool(std::string_view key, bool defaultValue) const override;
    int getInt(std::string_view key, int defaultValue) const override;
    void setBool(std::string_view key, bool value) override;
    void setInt(std::string_view key, int value) override;
    /// Commits; false (logged once per run of failures) when the commit or any set since
    /// the last flush failed.
    bool flush() override;
    std::map<std::string, int> entries() const override;

    /// False when the file could not be used and values are kept in memory only.
    bool isPersistent() const { return _persistent; }
    /// Where a damaged file was moved, or empty when nothing was moved.
    const std::string& movedAsidePath() const { return _movedAside; }
    /// The database file this store was asked to use.
    const std::string& path() const { return _path; }

  private:
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult openAt(const std::string& file);
    // Every key of the database at path, opened read-only; false when it cannot be read.
    static bool readSaved(const std::string& path, std::map<std::string, int>& saved);
    bool prepareStatements();
    void close();
    void moveAside(const std::string& reason);
    bool beginIfNeeded();
    void reportWriteFault(const char* what);

    std::string _path;
    std::string _movedAside;
    std::string _damage; // what the integrity check found, when it found something
    bool _persistent = false;
    bool _inTransaction = false;
    bool _writeFaultReported = false;
    bool _lostWrite = false; // a set since the last flush did not reach the database
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _selectAll = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
};

} // namespace engine
