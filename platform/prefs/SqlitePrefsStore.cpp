#include "platform/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <unistd.h>

#include "platform/runtime/Log.h"

namespace wumple::platform {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
    "CHECK(type IN ('int','float','text')), value NOT NULL)";

bool IsDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool PathExists(const std::string& p) {
    struct stat st {};
    return lstat(p.c_str(), &st) == 0;
}

// A file that exists but can never be a database for us: a folder, a device, unreadable bytes.
bool ExistsButUnusable(const std::string& p) {
    struct stat st {};
    if (stat(p.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) return true;
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES || errno == EPERM;
    ::close(fd);
    return false;
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

// Runs one statement whose result we do not need (or only the first column of its first row).
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (firstValue && firstValue->empty()) *firstValue = ColumnText(st, 0);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Timestamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string saveDir, Log* log) : SqlitePrefsStore(std::move(saveDir), log, Options{}) {}

SqlitePrefsStore::SqlitePrefsStore(std::string saveDir, Log* log, Options options)
    : MemoryPrefsStore(log), dir_(std::move(saveDir)), options_(options) {
    path_ = dir_.empty() ? options_.fileName : dir_ + (dir_.back() == '/' ? "" : "/") + options_.fileName;

    std::string error;
    OpenResult r = TryOpen(error);
    if (r == OpenResult::Damaged) {
        const std::string why = error;
        values_.clear();
        Close();
        MoveAside();
        r = TryOpen(error);
        if (!movedAside_.empty() && log_)
            log_->Warning("save file was damaged (" + why + "); moved it to " + movedAside_ +
                          "; starting with an empty save");
        else if (log_)
            log_->Error("save file " + path_ + " is damaged (" + why + ") and could not be moved aside; " +
                        "starting with an empty save");
    }
    if (r != OpenResult::Ok) {
        values_.clear();
        Close();
        failing_ = true;
        if (log_)
            log_->Error("could not open the save file " + path_ + " (" + error +
                        "); progress is kept in memory and saving will be retried");
    }
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

void SqlitePrefsStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::TryOpen(std::string& error) {
    const bool existed = PathExists(path_);
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        if (IsDamageCode(rc) || (existed && ExistsButUnusable(path_))) return OpenResult::Damaged;
        return OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    // Until the file proves sound, closing must not delete its journal: it goes aside with it.
    int persistWal = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    const OpenResult r = CheckAndLoad(error);
    if (r != OpenResult::Ok) {
        Close();
        return r;
    }
    persistWal = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    return r;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::CheckAndLoad(std::string& error) {
    auto fail = [&](int rc) {
        error = sqlite3_errmsg(db_);
        return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    std::string mode;
    if (int rc = Exec(db_, "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) return fail(rc);
    // WAL plus NORMAL never tears a transaction; it may only lose the last one on power loss.
    if (int rc = Exec(db_, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return fail(rc);
    // Rows someone edited past the constraints are only rows we skip; anything else is real damage.
    sqlite3_stmt* st = nullptr;
    if (int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr); rc != SQLITE_OK) return fail(rc);
    std::string damage;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const std::string line = ColumnText(st, 0);
        if (line != "ok" && line.rfind("CHECK constraint failed", 0) != 0 && line.rfind("NULL value in", 0) != 0 &&
            damage.empty())
            damage = line;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail(rc);
    if (!damage.empty()) {
        error = "integrity check: " + damage;
        return OpenResult::Damaged;
    }

    // The table must be exactly ours, or rows would be misread.
    if (rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &st, nullptr); rc != SQLITE_OK) return fail(rc);
    static constexpr const char* kColumns[] = {"key", "type", "value"};
    int columns = 0;
    bool shapeOk = true;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const std::string name = ColumnText(st, 1);
        const bool pk = sqlite3_column_int(st, 5) != 0;
        if (columns >= 3 || name != kColumns[columns] || pk != (columns == 0)) shapeOk = false;
        ++columns;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail(rc);
    if (columns == 0) {
        if (int rc2 = Exec(db_, kCreateTable); rc2 != SQLITE_OK) return fail(rc2);
    } else if (!shapeOk || columns != 3) {
        error = "the prefs table has an unexpected shape";
        return OpenResult::Damaged;
    }

    if (int rc2 = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr); rc2 != SQLITE_OK)
        return fail(rc2);
    int ignored = 0;
    std::string firstIgnored;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int valueType = sqlite3_column_type(st, 2);
        const std::string type = ColumnText(st, 1);
        std::optional<Value> value;
        if (sqlite3_column_type(st, 0) == SQLITE_TEXT) {
            if (type == "int" && valueType == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(st, 2);
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    value = static_cast<int>(v);
            } else if (type == "float" && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
                const double v = sqlite3_column_double(st, 2);
                if (std::isfinite(v) && std::fabs(v) <= FLT_MAX) value = static_cast<float>(v);
            } else if (type == "text" && valueType == SQLITE_TEXT) {
                value = ColumnText(st, 2);
            }
        }
        if (value) {
            values_.insert_or_assign(ColumnText(st, 0), std::move(*value));
        } else {
            if (ignored++ == 0) firstIgnored = ColumnText(st, 0);
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail(rc);
    if (ignored && log_)
        log_->Warning("save file: ignored " + std::to_string(ignored) + " row(s) with an unknown type or a value " +
                      "that does not fit it (first: '" + firstIgnored + "')");

    std::string prepError;
    if (!Prepare(prepError)) {
        error = prepError;
        return OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

bool SqlitePrefsStore::Prepare(std::string& error) {
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &upsert_,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

void SqlitePrefsStore::MoveAside() {
    const std::string base = path_ + ".damaged-" + Timestamp();
    std::string target = base;
    for (int n = 2; PathExists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), target.c_str()) != 0) return;
    movedAside_ = target;
    // Keep the journal files with their database, under the names SQLite looks for.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path_ + suffix;
        if (PathExists(from)) std::rename(from.c_str(), (target + suffix).c_str());
    }
}

bool SqlitePrefsStore::Save() {
    if (!HasPending()) return true;
    std::string error;
    if (Flush(error)) {
        ClearPending();
        if (failing_ && log_) log_->Info("saving works again (" + path_ + ")");
        failing_ = false;
        return true;
    }
    if (!failing_ && log_) log_->Error("could not save: " + error + " (" + path_ + "); will retry");
    failing_ = true;
    return false;
}

bool SqlitePrefsStore::Flush(std::string& error) {
    if (!db_) {
        // Opened late: memory is what the player has seen, so nothing is loaded over it.
        ValueMap keep = std::move(values_);
        values_.clear();
        OpenResult r = TryOpen(error);
        if (r == OpenResult::Damaged) {
            Close();
            MoveAside();
            if (!movedAside_.empty() && log_)
                log_->Warning("save file was damaged (" + error + "); moved it to " + movedAside_);
            r = TryOpen(error);
        }
        values_ = std::move(keep);
        if (r != OpenResult::Ok) return false;
        // Whatever the file held was never seen by this run; only what changed goes in.
    }

    // Nothing of a failed flush may stay: roll back, keep everything pending for the next try.
    auto sqlFail = [&](sqlite3_stmt* active = nullptr) {
        error = sqlite3_errmsg(db_);
        if (active) sqlite3_reset(active);
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        return false;
    };
    if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return sqlFail();
    if (clearedAll_ && Exec(db_, "DELETE FROM prefs") != SQLITE_OK) return sqlFail();
    for (const std::string& key : changed_) {
        auto it = values_.find(key);
        sqlite3_stmt* st = it == values_.end() ? erase_ : upsert_;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != values_.end()) {
            const Value& v = it->second;
            if (const int* i = std::get_if<int>(&v)) {
                sqlite3_bind_text(st, 2, "int", 3, SQLITE_STATIC);
                sqlite3_bind_int(st, 3, *i);
            } else if (const float* f = std::get_if<float>(&v)) {
                sqlite3_bind_text(st, 2, "float", 5, SQLITE_STATIC);
                sqlite3_bind_double(st, 3, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(v);
                sqlite3_bind_text(st, 2, "text", 4, SQLITE_STATIC);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) return sqlFail(st);
        sqlite3_reset(st);
    }
    if (Exec(db_, "COMMIT") != SQLITE_OK) return sqlFail();
    return true;
}

}  // namespace wumple::platform
