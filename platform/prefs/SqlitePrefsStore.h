// The save file: a one-table SQLite database (prefs.sqlite3 unless told otherwise) in the save
// directory, loaded whole at open and written back, changed rows only, in one transaction per
// Save().
#pragma once

#include <string>

#include "platform/prefs/MemoryPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wumple::platform {

class SqlitePrefsStore : public MemoryPrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    struct Options {
        // How long a Save waits for another program holding the file before giving up until
        // the next Save. Kept short: Save runs on the frame loop.
        int busyTimeoutMs = 250;
        // The file's name inside the save directory.
        std::string fileName = kFileName;
    };

    // Opens (or creates) <saveDir>/<fileName>. A damaged file is moved aside and the game
    // starts with an empty save; a file that cannot be opened at all leaves the store in memory
    // and every Save tries again.
    SqlitePrefsStore(std::string saveDir, Log* log);
    SqlitePrefsStore(std::string saveDir, Log* log, Options options);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool Save() override;

    const std::string& path() const { return path_; }
    // Where a damaged file was moved at open, empty if none was.
    const std::string& movedAsidePath() const { return movedAside_; }
    bool isOpen() const { return db_ != nullptr; }

private:
    enum class OpenResult { Ok, Damaged, Unavailable };
    OpenResult TryOpen(std::string& error);
    OpenResult CheckAndLoad(std::string& error);
    bool Prepare(std::string& error);
    void Close();
    void MoveAside();
    bool Flush(std::string& error);

    std::string dir_;
    std::string path_;
    Options options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string movedAside_;
    bool failing_ = false;  // the last Save failed and was reported
};

}  // namespace wumple::platform
