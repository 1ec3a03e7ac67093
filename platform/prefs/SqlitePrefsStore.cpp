#include "platform/prefs/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/Notices.h"

namespace wumple::platform {

// What a look at the save file found.
enum class SqlitePrefsStore::Found {
    Absent,       // no file, and no journal of one
    Empty,        // a database without tables: created, never written
    Ours,
    Newer,        // ours, from a newer version of the game
    Foreign,      // not a save of this game, or not a file at all
    Damaged,
    Leftover,     // journals whose database is gone
    Unreadable,   // the game may not read it
    Unavailable,  // it could not be read just now
};

struct SqlitePrefsStore::Failure {
    int rc = SQLITE_OK;  // extended code
    int sysErr = 0;
    std::string detail;  // for the log
};

struct SqlitePrefsStore::Inspection {
    Found found = Found::Absent;
    ValueMap rows;  // of a damaged file: those that could still be read
    int ignored = 0;
    std::string firstIgnored;
    bool stamped = false;
    Failure why;
};

namespace {

// SQLite's integrity report can run to a line per damaged cell: the log gets the gist.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    constexpr std::size_t kMax = 160;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}


using RowValue = std::variant<int, float, std::string>;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
    "CHECK(type IN ('int','float','text')), value NOT NULL)";

bool IsDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool PathExists(const std::string& p) {
    struct stat st {};
    return lstat(p.c_str(), &st) == 0;
}

// 0 when the file can be opened for reading, else the errno saying why not.
int ReadError(const std::string& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

// SQLite here reads every file name that starts with "file:" as a URI, so the path is always
// escaped into one: nothing in a folder name can add a parameter.
std::string FileUri(const std::string& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = !path.empty() && path[0] == '/' ? "file://" : "file:";
    for (const unsigned char c : path) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
            c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    if (query) uri += std::string("?") + query;
    return uri;
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

// Runs one statement whose result we do not need (or only the first column of its first row).
int Exec(sqlite3* db, const char* sql, sqlite3_int64* firstValue = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (firstValue && first) *firstValue = sqlite3_column_int64(st, 0);
        first = false;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The value of a (rowid, key, type, value) row if it fits its type.
std::optional<RowValue> ReadValue(sqlite3_stmt* st) {
    if (sqlite3_column_type(st, 1) != SQLITE_TEXT) return std::nullopt;
    const std::string type = ColumnText(st, 2);
    const int valueType = sqlite3_column_type(st, 3);
    if (type == "int" && valueType == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(st, 3);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    } else if (type == "float" && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
        const double v = sqlite3_column_double(st, 3);
        if (std::isfinite(v) && std::fabs(v) <= FLT_MAX) return static_cast<float>(v);
    } else if (type == "text" && valueType == SQLITE_TEXT) {
        return ColumnText(st, 3);
    }
    return std::nullopt;
}

// The player's words for why the save could not be used; the folder is looked at first, since
// SQLite's own error is often about a journal beside the file.
std::string PlainReason(const std::string& dir, int rc, int sysErr) {
    if (rc == SQLITE_READONLY_DIRECTORY) return "the save folder is read-only";
    if (faccessat(AT_FDCWD, dir.empty() ? "." : dir.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EROFS))
        return "the save folder is read-only";
    switch (rc & 0xff) {
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "another program is using the save file";
        case SQLITE_READONLY: return "the save file is read-only";
        default: break;
    }
    switch (sysErr) {
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EACCES:
        case EPERM:
        case EROFS: return "the save folder is read-only";
        case ENOENT:
        case ENOTDIR: return "the save folder is missing";
        default: return "the disk reported an error";
    }
}

std::string Timestamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Makes renames in the folder durable before anything is written in their place.
void SyncDir(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string saveDir, Log* log) : SqlitePrefsStore(std::move(saveDir), log, Options{}) {}

SqlitePrefsStore::SqlitePrefsStore(std::string saveDir, Log* log, Options options)
    : MemoryPrefsStore(log), dir_(std::move(saveDir)), options_(options) {
    path_ = dir_.empty() ? options_.fileName : dir_ + (dir_.back() == '/' ? "" : "/") + options_.fileName;
    Failure why;
    if (Attach(true, why)) {
        // What was rescued from a broken file goes into the new one before the game can lose it.
        if (HasPending()) Save();
    } else if (state_ == State::Waiting) {
        TellStreak("Your progress cannot be saved right now (" + PlainReason(dir_, why.rc, why.sysErr) +
                       "); the game keeps it while it runs and saves it as soon as it can.",
                   why.detail);
    }
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

void SqlitePrefsStore::Close() {
    // Its connection goes first: a file set aside must not be written through it.
    checkpointer_.reset();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlitePrefsStore::Inspection SqlitePrefsStore::Probe() const {
    Inspection in;
    const std::string wal = path_ + "-wal";
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            in.found = PathExists(wal) || PathExists(path_ + "-journal") ? Found::Leftover : Found::Absent;
        } else {
            in.found = err == EACCES ? Found::Unreadable : Found::Unavailable;
            in.why = {SQLITE_CANTOPEN, err, std::strerror(err)};
        }
        return in;
    }
    if (!S_ISREG(st.st_mode)) {
        in.found = Found::Foreign;
        in.why.detail = "not a plain file";
        return in;
    }
    const bool withWal = PathExists(wal);
    for (const std::string* f : {&path_, &wal}) {
        if (f == &wal && !withWal) break;
        if (const int err = ReadError(*f)) {
            in.found = err == EACCES || err == EPERM ? Found::Unreadable : Found::Unavailable;
            in.why = {SQLITE_CANTOPEN, err, *f + ": " + std::strerror(err)};
            return in;
        }
    }
    in = InspectView(withWal);
    // A journal from another database replayed over ours hides the save; the main file alone may
    // still hold it as of its last checkpoint.
    if (withWal && in.rows.empty() && (in.found == Found::Foreign || in.found == Found::Damaged)) {
        Inspection alone = InspectView(false);
        if (alone.found == Found::Ours) {
            in.rows = std::move(alone.rows);
            in.ignored = alone.ignored;
            in.firstIgnored = std::move(alone.firstIgnored);
        }
    }
    return in;
}

SqlitePrefsStore::Inspection SqlitePrefsStore::InspectView(bool withWal) const {
    // Without a journal the main file is read as immutable: no lock, no journal made beside it. A
    // journal is replayed in memory; an existing -shm is only read.
    const char* query = !withWal                     ? "immutable=1"
                        : PathExists(path_ + "-shm") ? "mode=ro&readonly_shm=1"
                                                     : "mode=ro";
    sqlite3* view = nullptr;
    const int rc =
        sqlite3_open_v2(FileUri(path_, query).c_str(), &view, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Inspection in;
    if (rc != SQLITE_OK) {
        in.why = FailureOf(view, rc);
        in.found = IsDamageCode(in.why.rc) ? Found::Damaged : Found::Unavailable;
    } else {
        sqlite3_busy_timeout(view, options_.busyTimeoutMs);
        in = Inspect(view);
    }
    sqlite3_close_v2(view);
    return in;
}

SqlitePrefsStore::Inspection SqlitePrefsStore::Inspect(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    Inspection in;
    auto stop = [&](int rc) {
        in.why = FailureOf(db, rc);
        in.found = IsDamageCode(in.why.rc) ? Found::Damaged : Found::Unavailable;
        return in;
    };
    auto found = [&](Found f, std::string detail) {
        in.found = f;
        in.why.detail = std::move(detail);
        return in;
    };
    sqlite3_int64 appId = 0, version = 0, objects = 0;
    if (int rc = Exec(db, "PRAGMA application_id", &appId); rc != SQLITE_OK) return stop(rc);
    if (int rc = Exec(db, "PRAGMA user_version", &version); rc != SQLITE_OK) return stop(rc);
    in.stamped = appId == kApplicationId;
    if (appId != 0 && !in.stamped) return found(Found::Foreign, "application_id " + std::to_string(appId));

    // The table must be exactly ours, or rows would be misread.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr);
    if (rc != SQLITE_OK) return stop(rc);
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
    if (rc != SQLITE_DONE) return stop(rc);
    if (columns == 0) {
        if (rc = Exec(db, "SELECT count(*) FROM sqlite_schema", &objects); rc != SQLITE_OK) return stop(rc);
        return objects == 0 ? found(Found::Empty, "") : found(Found::Foreign, "other tables and no prefs table");
    }
    if (!shapeOk || columns != 3) return found(Found::Foreign, "a prefs table with other columns");
    if (in.stamped && version > kFormatVersion)
        return found(Found::Newer, "format version " + std::to_string(version));

    // Rows someone edited past the constraints are only rows we skip; anything else is real damage.
    std::string damage;
    if (rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr); rc != SQLITE_OK) return stop(rc);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const std::string line = ColumnText(st, 0);
        if (line != "ok" && line.rfind("CHECK constraint failed", 0) != 0 && line.rfind("NULL value in", 0) != 0 &&
            damage.empty())
            damage = "integrity check: " + OneLine(line);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && !IsDamageCode(sqlite3_extended_errcode(db))) return stop(rc);
    if (rc != SQLITE_DONE && damage.empty()) damage = sqlite3_errmsg(db);

    // Every row that can be read, each checked against its type. A damaged page stops a scan, so
    // the rows beyond it are read from the other end.
    sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();
    for (const char* sql : {"SELECT rowid, key, type, value FROM prefs",
                            "SELECT rowid, key, type, value FROM prefs WHERE rowid > ?1 ORDER BY rowid DESC"}) {
        if (rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr); rc != SQLITE_OK) {
            if (!IsDamageCode(sqlite3_extended_errcode(db))) return stop(rc);
            if (damage.empty()) damage = sqlite3_errmsg(db);
            break;
        }
        sqlite3_bind_int64(st, 1, last);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            last = std::max(last, sqlite3_column_int64(st, 0));
            if (std::optional<RowValue> v = ReadValue(st)) {
                in.rows.insert_or_assign(ColumnText(st, 1), std::move(*v));
            } else if (in.ignored++ == 0) {
                in.firstIgnored = ColumnText(st, 1);
            }
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) break;
        if (!IsDamageCode(sqlite3_extended_errcode(db))) return stop(rc);
        if (damage.empty()) damage = sqlite3_errmsg(db);
    }
    return damage.empty() ? found(Found::Ours, "") : found(Found::Damaged, damage);
}

SqlitePrefsStore::Failure SqlitePrefsStore::FailureOf(sqlite3* db, int rc) {
    if (!db) return {rc, 0, sqlite3_errstr(rc)};
    return {sqlite3_extended_errcode(db), sqlite3_system_errno(db), sqlite3_errmsg(db)};
}

bool SqlitePrefsStore::Attach(bool atStart, Failure& why) {
    Inspection in = Probe();
    if (atStart && in.ignored && log_)
        log_->Warning("save file: ignored " + std::to_string(in.ignored) + " row(s) with an unknown type or a value " +
                      "that does not fit it (first: '" + in.firstIgnored + "')");
    const std::string keep = " It is left as it is; you can play, but nothing from this session will be saved.";
    switch (in.found) {
        case Found::Unreadable:
            Detach("The game is not allowed to read your save file (" + path_ + ")." + keep +
                       " Check the file's permissions, then restart the game.",
                   in.why.detail);
            return false;
        case Found::Newer:
            Detach("Your save file was made by a newer version of the game." + keep, in.why.detail);
            return false;
        case Found::Unavailable:
            // Later on a read error only means trying again at the next save: whatever the file
            // holds then is checked against what was loaded before it is written.
            if (!atStart) {
                why = in.why;
                return false;
            }
            Detach("Your save file could not be read (" + PlainReason(dir_, in.why.rc, in.why.sysErr) + ")." + keep +
                       " Restart the game once it can be read.",
                   in.why.detail);
            return false;
        case Found::Ours:
            // Later on, opening it for writing checks that it still holds what was loaded.
            if (atStart) {
                values_ = in.rows;
                expected_ = std::move(in.rows);
            }
            break;
        case Found::Absent:
        case Found::Empty:
            expected_.clear();
            MarkAllChanged();
            break;
        case Found::Damaged:
        case Found::Foreign:
        case Found::Leftover: {
            const size_t kept = in.rows.size();
            if (atStart) values_ = std::move(in.rows);
            // The new file starts empty: everything in memory goes into it.
            expected_.clear();
            MarkAllChanged();
            if (!SetAside(in, kept, atStart, why)) return false;
            break;
        }
    }
    bool changed = false;
    if (OpenForWrite(in.found != Found::Ours && in.found != Found::Empty, changed, why)) {
        state_ = State::Open;
        expected_.clear();
        return true;
    }
    if (changed)
        Detach("Your save file was changed by another program before the game could write to it." + keep +
                   " Restart the game to play on from it.",
               "it no longer holds what was loaded");
    return false;
}

bool SqlitePrefsStore::OpenForWrite(bool create, bool& changed, Failure& why) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(FileUri(path_, nullptr).c_str(), &db_, flags, nullptr);
    auto fail = [&](int code) {
        why = FailureOf(db_, code);
        Close();
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    // Until it proves to be the file that was read, closing must not fold its journal into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = {SQLITE_READONLY, 0, "the file is read-only"};
        Close();
        return false;
    }
    Inspection in = Inspect(db_);
    if (in.found == Found::Unavailable) {
        why = in.why;
        Close();
        return false;
    }
    if ((in.found != Found::Ours && in.found != Found::Empty) || in.rows != expected_) {
        changed = true;
        Close();
        return false;
    }
    stamped_ = in.stamped;
    if ((rc = Exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
    // WAL plus NORMAL never tears a transaction; it may only lose the last one on power loss.
    if ((rc = Exec(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
    if (in.found == Found::Empty) {
        const std::string create = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                                   ";PRAGMA application_id=" + std::to_string(kApplicationId) +
                                   ";PRAGMA user_version=" + std::to_string(kFormatVersion) + ";COMMIT";
        if ((rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            Failure f = FailureOf(db_, rc);
            if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
            why = f;
            Close();
            return false;
        }
        stamped_ = true;
    }
    if ((rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                                 &upsert_, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr)) != SQLITE_OK)
        return fail(rc);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // In place of SQLite's checkpoint inside the commit that crosses the mark, which syncs the
    // log and the file on the game thread; the close at quit still folds in what is left.
    checkpointer_ = std::make_unique<WalCheckpointer>(FileUri(path_, nullptr));
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int pages) {
            if (pages >= kCheckpointPages) static_cast<SqlitePrefsStore*>(self)->checkpointer_->Request();
            return SQLITE_OK;
        },
        this);
    return true;
}

bool SqlitePrefsStore::SetAside(const Inspection& in, size_t kept, bool atStart, Failure& why) {
    const char* word = in.found == Found::Damaged ? "damaged" : in.found == Found::Foreign ? "foreign" : "leftover";
    int err = 0;
    const std::string target = MoveAside(word, err);
    const std::string count = std::to_string(kept);
    std::string sentence;
    if (in.found == Found::Damaged) {
        sentence = "Your save file was damaged";
        if (atStart)
            sentence += kept ? "; the game kept " + count + " of the saved values it could still read"
                             : " and nothing in it could be read, so the game starts with a new save";
    } else if (in.found == Found::Foreign) {
        if (atStart && kept) {
            sentence = "Your save file was mixed with another program's data; the game kept " + count +
                       " of the saved values";
        } else {
            sentence = "The file in your save folder was not a save of this game";
            if (atStart) sentence += ", so the game starts with a new save";
        }
    } else {
        sentence = "A leftover piece of an earlier save was found without the save itself";
    }
    if (!target.empty()) {
        movedAside_ = target;
        Tell(sentence + ". It is kept as " + target + ".", in.why.detail);
        return true;
    }
    why = {SQLITE_CANTOPEN, err, std::string("could not move it aside: ") + std::strerror(err)};
    TellStreak(sentence + ". It cannot be moved aside yet (" + PlainReason(dir_, why.rc, err) +
                   "), so nothing is saved until the save folder can be written.",
               in.why.detail + "; " + why.detail);
    return false;
}

std::string SqlitePrefsStore::MoveAside(const char* word, int& err) {
    static constexpr const char* kParts[] = {"-journal", "-wal", "-shm", ""};
    auto taken = [](const std::string& name) {
        for (const char* part : kParts)
            if (PathExists(name + part)) return true;
        return false;
    };
    const std::string base = path_ + "." + word + "-" + Timestamp();
    std::string target = base;
    for (int n = 2; taken(target); ++n) {
        if (n == 1000) {
            err = EEXIST;
            return {};
        }
        target = base + "-" + std::to_string(n);
    }
    // Journals first, under the names SQLite looks for: no journal is ever left beside a file it
    // does not belong to, where it would be replayed into the new save.
    std::vector<const char*> moved;
    for (const char* part : kParts) {
        const std::string from = path_ + part;
        if (!PathExists(from)) continue;
        if (std::rename(from.c_str(), (target + part).c_str()) != 0) {
            err = errno;
            for (const char* back : moved) std::rename((target + back).c_str(), (path_ + back).c_str());
            return {};
        }
        moved.push_back(part);
    }
    SyncDir(dir_);
    // The name the player looks for: the file itself, or the first journal when it was gone.
    return moved.empty() ? target : target + moved.back();
}

void SqlitePrefsStore::Detach(const std::string& sentence, const std::string& detail) {
    Close();
    state_ = State::Detached;
    TakeDownStreak();
    failing_ = false;
    Tell(sentence, detail);
}

void SqlitePrefsStore::MarkAllChanged() {
    for (const auto& entry : values_) changed_.insert(entry.first);
}

void SqlitePrefsStore::Tell(const std::string& sentence, const std::string& detail) {
    if (options_.notices)
        options_.notices->Post(sentence);
    else if (log_)
        log_->Warning(sentence);
    if (!detail.empty() && log_) log_->Info("save file " + path_ + ": " + detail);
}

void SqlitePrefsStore::TellStreak(const std::string& sentence, const std::string& detail) {
    if (failing_) return;
    failing_ = true;
    streakNotice_ = sentence;
    Tell(sentence, detail);
}

void SqlitePrefsStore::TakeDownStreak() {
    if (options_.notices) {
        const std::vector<std::string>& showing = options_.notices->showing();
        for (size_t i = 0; i < showing.size(); ++i)
            if (showing[i] == streakNotice_) {
                options_.notices->Dismiss(i);
                break;
            }
    }
    streakNotice_.clear();
}

bool SqlitePrefsStore::Save() {
    if (state_ == State::Detached) return false;
    if (!HasPending()) return true;
    Failure why;
    if (Flush(why)) {
        ClearPending();
        if (failing_) {
            TakeDownStreak();
            failing_ = false;
            Tell("Your progress is being saved again.");
        }
        return true;
    }
    if (state_ != State::Detached)
        TellStreak("Your progress cannot be saved right now (" + PlainReason(dir_, why.rc, why.sysErr) +
                       "); the game keeps it while it runs and saves it as soon as it can.",
                   why.detail);
    return false;
}

bool SqlitePrefsStore::Flush(Failure& why) {
    if (state_ == State::Waiting && !Attach(false, why)) return false;

    // Nothing of a failed flush may stay: roll back, keep everything pending for the next try.
    auto sqlFail = [&](sqlite3_stmt* active = nullptr) {
        why = FailureOf(db_, SQLITE_ERROR);
        if (active) sqlite3_reset(active);
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        return false;
    };
    if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return sqlFail();
    // A save from before the stamp becomes ours on its first write.
    static const std::string stamp = "PRAGMA application_id=" + std::to_string(kApplicationId);
    static const std::string version = "PRAGMA user_version=" + std::to_string(kFormatVersion);
    if (!stamped_ && (Exec(db_, stamp.c_str()) != SQLITE_OK || Exec(db_, version.c_str()) != SQLITE_OK))
        return sqlFail();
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
    stamped_ = true;
    return true;
}

}  // namespace wumple::platform
