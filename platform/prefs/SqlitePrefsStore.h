// The save file: a one-table SQLite database (prefs.sqlite3 unless told otherwise) in the save
// directory, loaded whole at open and written back, changed rows only, in one transaction per Save().
//
// What the file holds is never lost to a problem with it:
// - It is read first without writing to it or its journal, and only a save of ours is ever
//   written: our `prefs` table, stamped with kApplicationId, or unstamped from an older version
//   (stamped on its next write).
// - A damaged file, or one that is not a save of this game, is moved aside whole with its journal
//   files, byte for byte (prefs.sqlite3.damaged-<time>, .foreign-<time>). The saved values that
//   can still be read from it are kept, each checked against its type, and go into the new file.
// - A save that can be read but not written (a read-only folder, a full disk) is loaded; the game
//   plays on and saves once writing works again, if the file still holds what was loaded.
// - A save this run did not load (not allowed to read it, a read error, made by a newer version,
//   changed by someone else while saving was impossible) is never written: the session is kept in
//   memory only and Save() returns false. Loading it later in the session would not help: the game
//   has built its state from the empty save and would write that back over the real progress, so
//   the player is told to restart once the file can be read.
// Each problem is told to the player (Options::notices) in one plain sentence.
#pragma once

#include <memory>
#include <string>

#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wumple::platform {

class Notices;

class SqlitePrefsStore : public MemoryPrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    // The file header's application_id ("WUMP") and user_version, set when the file is created.
    static constexpr int kApplicationId = 0x57554d50;
    static constexpr int kFormatVersion = 1;

    struct Options {
        // How long a Save waits for another program holding the file before giving up until
        // the next Save. Kept short: Save runs on the frame loop.
        int busyTimeoutMs = 250;
        // Where save problems are told to the player; without it they go to the log.
        Notices* notices = nullptr;
        // The file's name inside the save directory.
        std::string fileName = kFileName;
    };

    SqlitePrefsStore(std::string saveDir, Log* log);
    SqlitePrefsStore(std::string saveDir, Log* log, Options options);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool Save() override;

    const std::string& path() const { return path_; }
    // Where a damaged or foreign file was moved, empty if none was.
    const std::string& movedAsidePath() const { return movedAside_; }
    bool isOpen() const { return db_ != nullptr; }
    // The file is left alone for the rest of this run; nothing of it is saved.
    bool isDetached() const { return state_ == State::Detached; }
    // Folds the log into the file off the game thread once it holds this many pages (SQLite's
    // own default point): a flush then only appends to the log and never syncs.
    static constexpr int kCheckpointPages = 1000;
    // Null while the file is not open for writing.
    WalCheckpointer* checkpointer() { return checkpointer_.get(); }

private:
    enum class State { Open, Waiting, Detached };
    enum class Found;
    struct Failure;
    struct Inspection;

    Inspection Probe() const;
    Inspection InspectView(bool withWal) const;
    static Inspection Inspect(sqlite3* db);
    // What went wrong with the last call on db (rc when there is no connection).
    static Failure FailureOf(sqlite3* db, int rc);
    bool Attach(bool atStart, Failure& why);
    bool OpenForWrite(bool create, bool& changed, Failure& why);
    bool SetAside(const Inspection& in, size_t kept, bool atStart, Failure& why);
    std::string MoveAside(const char* word, int& err);
    void Detach(const std::string& sentence, const std::string& detail);
    void MarkAllChanged();
    bool Flush(Failure& why);
    void Close();
    // Shows a sentence to the player (or logs it without a notice list); the detail goes to the log.
    void Tell(const std::string& sentence, const std::string& detail = {});
    // Tells a saving problem once per failing streak; TakeDownStreak removes it when saving works.
    void TellStreak(const std::string& sentence, const std::string& detail);
    void TakeDownStreak();

    std::string dir_;
    std::string path_;
    Options options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    State state_ = State::Waiting;
    // While waiting: what the file held when it was loaded, so only that file is ever written.
    ValueMap expected_;
    bool stamped_ = false;
    std::string movedAside_;
    bool failing_ = false;       // saving fails and the player was told
    std::string streakNotice_;   // what they were told, taken down when saving works again
};

}  // namespace wumple::platform
