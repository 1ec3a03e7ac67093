// Makes deferred clips on background threads: everything handed to it, in order, with the clips
// a voice is waiting for going first. The threads start with the first clip handed over and run
// a little below the game's priority, so the frames and the renderer's threads come first.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wumple::platform {

class ClipBaker {
public:
    // threads 0: nothing is made in the background (each clip is made where it is first needed).
    explicit ClipBaker(unsigned threads) : threadCount_(threads) {}
    ClipBaker(const ClipBaker&) = delete;
    ClipBaker& operator=(const ClipBaker&) = delete;
    // Each thread finishes the clip in its hands; the rest stay deferred.
    ~ClipBaker();

    void Add(const std::vector<AudioClipPtr>& clips);
    // To the front of the line.
    void Hurry(const AudioClipPtr& clip);
    // Blocks until every clip handed over is made (for tests and benchmarks).
    void WaitIdle();
    unsigned threadCount() const { return threadCount_; }

    // The threads this process may run on (its CPU affinity, not the machine's core count).
    static unsigned UsableThreads();

private:
    void StartLocked();
    void Work();

    unsigned threadCount_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<AudioClipPtr> queue_;
    unsigned busy_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace wumple::platform
