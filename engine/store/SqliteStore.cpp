#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
    "WITHOUT ROWID";

bool isDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name next to the damaged file that does not exist yet, so an earlier rescue is never
// overwritten when two damaged files turn up within one second.
std::string freeAsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + timestamp();
    std::string candidate = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Runs one statement to its end; the result code of the step (or of the prepare) tells how it went.
int runOnce(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

void finalize(sqlite3_stmt*& statement) {
    sqlite3_finalize(statement);
    statement = nullptr;
}

} // namespace

SqliteStore::SqliteStore(std::string path) : _path(std::move(path)) {
    OpenResult result = openAt(_path);
    if (result == OpenResult::Damaged) {
        const std::string reason = _damage.empty() ? sqlite3_errmsg(_db) : _damage;
        close();
        moveAside(reason);
        result = openAt(_path);
    }
    // SQLite quietly opens a file it may not write read-only; every later write would fail.
    if (result == OpenResult::Ok && sqlite3_db_readonly(_db, "main") != 1) {
        _persistent = true;
        return;
    }
    const std::string why = result == OpenResult::Ok ? "the file is read-only"
                            : _db                    ? sqlite3_errmsg(_db)
                                                     : "out of memory";
    close();
    std::map<std::string, int> saved;
    const bool readable = readSaved(_path, saved);
    openAt(":memory:");
    if (!readable) {
        log(LogLevel::Error, "profile %s: cannot open (%s); progress is kept in memory for this session",
            quoteSafely(_path).c_str(), why.c_str());
        return;
    }
    // The player still sees what the file holds; only this session's changes are lost.
    for (const auto& [key, value] : saved)
        setInt(key, value);
    flush();
    log(LogLevel::Error,
        "profile %s: cannot be written (%s); its saved progress is loaded, but changes made in this "
        "session will not be saved",
        quoteSafely(_path).c_str(), why.c_str());
}

bool SqliteStore::readSaved(const std::string& path, std::map<std::string, int>& saved) {
    // A URI, so the file can be opened strictly read-only; its special characters escaped.
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            const char* hex = "0123456789abcdef";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    // A WAL database needs its shared-memory file; where that cannot be made, "immutable"
    // reads the main file alone, which holds everything once the last writer closed cleanly.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        bool ok = sqlite3_open_v2((uri + mode).c_str(), &db, flags, nullptr) == SQLITE_OK;
        sqlite3_stmt* select = nullptr;
        ok = ok && sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &select, nullptr) == SQLITE_OK;
        std::map<std::string, int> rows;
        int rc = SQLITE_ERROR;
        while (ok && (rc = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            rows[key ? key : ""] = sqlite3_column_int(select, 1);
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        if (ok && rc == SQLITE_DONE) {
            saved = std::move(rows);
            return true;
        }
    }
    return false;
}

SqliteStore::~SqliteStore() {
    flush();
    close();
}

SqliteStore::OpenResult SqliteStore::openAt(const std::string& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        return OpenResult::Failed;
    }
    // A second copy of the game holding the file should delay us briefly, not fail at once.
    sqlite3_busy_timeout(_db, 250);
    const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"};
    for (const char* sql : setup) {
        const int rc = runOnce(_db, sql);
        if (rc != SQLITE_OK) {
            return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
        }
    }
    // quick_check walks every page, so a truncated file is caught now rather than at the
    // first read in the middle of a run.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    bool healthy = false;
    if (rc == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        healthy = verdict && std::string_view(verdict) == "ok";
        if (!healthy)
            _damage = verdict ? verdict : "integrity check failed";
    }
    rc = sqlite3_finalize(check);
    if (!healthy) {
        return (rc == SQLITE_OK || isDamageCode(rc)) ? OpenResult::Damaged : OpenResult::Failed;
    }
    rc = runOnce(_db, kCreateTable);
    if (rc != SQLITE_OK) {
        return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    // A database whose kv table has other columns is not ours: treat it like a damaged one.
    return prepareStatements() ? OpenResult::Ok : OpenResult::Damaged;
}

bool SqliteStore::prepareStatements() {
    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Statement statements[] = {
        {&_select, "SELECT value FROM kv WHERE key = ?1"},
        {&_upsert, "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&_selectAll, "SELECT key, value FROM kv ORDER BY key"},
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
    };
    for (const Statement& s : statements) {
        if (sqlite3_prepare_v3(_db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr) != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

void SqliteStore::close() {
    for (sqlite3_stmt** s : {&_select, &_upsert, &_selectAll, &_begin, &_commit}) {
        finalize(*s);
    }
    sqlite3_close(_db);
    _db = nullptr;
    _inTransaction = false;
}

void SqliteStore::moveAside(const std::string& reason) {
    const std::string aside = freeAsideName(_path);
    std::error_code ec;
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        // Cannot keep it: better to lose a damaged file than to never start again.
        std::filesystem::remove(_path, ec);
        log(LogLevel::Error,
            "profile %s is damaged (%s) and could not be moved aside; starting from the "
            "defaults",
            quoteSafely(_path).c_str(), reason.c_str());
    } else {
        _movedAside = aside;
        log(LogLevel::Error, "profile %s is damaged (%s); moved aside to %s, starting from the defaults",
            quoteSafely(_path).c_str(), reason.c_str(), quoteSafely(aside).c_str());
    }
    // The journal files belong to the damaged database; replaying them into a fresh one
    // would fail or resurrect garbage.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::rename(_path + suffix, aside + suffix, ec);
        if (ec)
            std::filesystem::remove(_path + suffix, ec);
    }
}

bool SqliteStore::getBool(std::string_view key, bool defaultValue) const {
    return getInt(key, defaultValue ? 1 : 0) != 0;
}

int SqliteStore::getInt(std::string_view key, int defaultValue) const {
    if (!_select)
        return defaultValue;
    sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int value = defaultValue;
    if (sqlite3_step(_select) == SQLITE_ROW) {
        value = sqlite3_column_int(_select, 0);
    }
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    return value;
}

void SqliteStore::setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void SqliteStore::setInt(std::string_view key, int value) {
    if (!_upsert)
        return;
    if (!beginIfNeeded()) {
        _lostWrite = true;
        return;
    }
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(_upsert, 2, value);
    const int rc = sqlite3_step(_upsert);
    sqlite3_reset(_upsert);
    sqlite3_clear_bindings(_upsert);
    if (rc != SQLITE_DONE) {
        _lostWrite = true;
        reportWriteFault("cannot write a value");
    } else {
        _writeFaultReported = false;
    }
}

bool SqliteStore::beginIfNeeded() {
    if (_inTransaction)
        return true;
    const int rc = sqlite3_step(_begin);
    sqlite3_reset(_begin);
    if (rc != SQLITE_DONE) {
        reportWriteFault("cannot start a write");
        return false;
    }
    _inTransaction = true;
    return true;
}

bool SqliteStore::flush() {
    // A set that never reached the database makes this flush a failure even if the
    // commit of the others works: the caller asked for all of them to be kept.
    const bool lostWrite = std::exchange(_lostWrite, false);
    if (!_inTransaction)
        return _db != nullptr && !lostWrite;
    const int rc = sqlite3_step(_commit);
    sqlite3_reset(_commit);
    // A failed commit may or may not have rolled back; SQLite knows which.
    _inTransaction = sqlite3_get_autocommit(_db) == 0;
    if (rc != SQLITE_DONE) {
        reportWriteFault("cannot commit");
        return false;
    }
    if (lostWrite)
        return false;
    _writeFaultReported = false;
    return true;
}

void SqliteStore::reportWriteFault(const char* what) {
    // Once per run of failures: a full disk must not print a line every frame.
    if (_writeFaultReported)
        return;
    _writeFaultReported = true;
    log(LogLevel::Error, "profile %s: %s (%s)", quoteSafely(_path).c_str(), what, sqlite3_errmsg(_db));
}

std::map<std::string, int> SqliteStore::entries() const {
    std::map<std::string, int> all;
    if (!_selectAll)
        return all;
    while (sqlite3_step(_selectAll) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(_selectAll, 0));
        all[key ? key : ""] = sqlite3_column_int(_selectAll, 1);
    }
    sqlite3_reset(_selectAll);
    return all;
}

} // namespace engine
