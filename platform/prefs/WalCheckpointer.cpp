/*
 * Runs SQLite checkpoints on a worker thread that the constructor starts and the destructor joins.
 * Request only raises a flag and wakes Run, which releases mutex_ while SQLite works, so callers
 * do not wait for the disk. The flags and the counter are shared under mutex_; db_ is touched by
 * the worker alone.
 */
#include "platform/prefs/WalCheckpointer.h"

#include <sqlite3.h>

namespace wumple::platform {

WalCheckpointer::WalCheckpointer(std::string uri) : uri_(std::move(uri)) {
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (!requested_ && !running_) || stop_; });
}

int WalCheckpointer::completed() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || requested_; });
        // Stopping wins over a request that is still pending, which is then dropped.
        if (stop_) break;
        // Cleared before the work starts, so a request made during the checkpoint gets another
        // round.
        requested_ = false;
        running_ = true;
        lock.unlock();
        bool whole = false;
        // Never creates the file: it exists while its writer is open.
        if (!db_ && sqlite3_open_v2(uri_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            // SQLite can hand back a connection even when opening fails, and it must be closed.
            // The null db_ makes the next request try again.
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
        if (db_) {
            // The writer's close does the last checkpoint; this connection only ever helps.
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            int logFrames = 0, folded = 0;
            // A passive checkpoint can succeed without finishing: 7 of 10 frames folded is not
            // counted as whole.
            whole = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded) == SQLITE_OK &&
                    folded == logFrames;
        }
        lock.lock();
        running_ = false;
        if (whole) ++completed_;
        if (!requested_) idle_.notify_all();
    }
    lock.unlock();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace wumple::platform
