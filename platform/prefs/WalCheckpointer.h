// Folds a save file's write-ahead log back into the file on a thread of its own, through a
// connection of its own, so the game thread's flushes never wait for a checkpoint's syncs. A
// passive checkpoint never blocks a writer and is crash-safe like any other: a kill at any moment
// leaves the last committed save whole.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace wumple::platform {

class WalCheckpointer {
public:
    // uri: the file as the writing connection opened it.
    explicit WalCheckpointer(std::string uri);
    // Finishes a checkpoint under way and closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; requests made while one runs fold into the next.
    void Request();
    // Blocks until no request is pending or running (for tests and benchmarks).
    void WaitIdle();
    // Checkpoints that ran to the end (every frame of the log was folded in).
    int completed() const;

private:
    void Run();

    std::string uri_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    bool requested_ = false, running_ = false, stop_ = false;
    int completed_ = 0;
    sqlite3* db_ = nullptr;
    std::thread thread_;
};

}  // namespace wumple::platform
