/*
 * Works through a shared queue of clips on a fixed set of threads. Add and Hurry fill it from
 * either end and wake the workers, each of which takes a clip from the front under mutex_ and
 * makes it with the lock released. WaitIdle blocks on the workers, or makes the queued clips
 * itself when no thread exists.
 */
#include "platform/audio/ClipBaker.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace wumple::platform {

ClipBaker::~ClipBaker() {
    {
        // Set under the lock, so a worker that has just checked its wait condition cannot miss the
        // wake-up and leave join hanging.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned ClipBaker::UsableThreads() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// The caller holds mutex_. A second call finds threads_ filled and does nothing.
void ClipBaker::StartLocked() {
    if (!threads_.empty() || threadCount_ == 0) return;
    for (unsigned i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Work(); });
}

void ClipBaker::Add(const std::vector<AudioClipPtr>& clips) {
    {
        std::lock_guard lock(mutex_);
        for (const AudioClipPtr& c : clips)
            if (c && !c->ready()) queue_.push_back(c);
        StartLocked();
    }
    wake_.notify_all();
}

void ClipBaker::Hurry(const AudioClipPtr& clip) {
    if (!clip || clip->ready()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_front(clip);
        StartLocked();
    }
    wake_.notify_one();
}

void ClipBaker::WaitIdle() {
    std::unique_lock lock(mutex_);
    if (threads_.empty()) {
        // No threads: make them here.
        while (!queue_.empty()) {
            AudioClipPtr c = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            c->Make();
            lock.lock();
        }
        return;
    }
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void ClipBaker::Work() {
#if defined(__linux__)
    // Below the game thread and the renderer's, so a frame is never late for a sound not yet heard.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        AudioClipPtr c = std::move(queue_.front());
        queue_.pop_front();
        // The clip has left the queue but isn't made yet; busy_ keeps WaitIdle from returning in
        // between.
        ++busy_;
        lock.unlock();
        c->Make();  // a clip hurried while queued is made once; the second time costs nothing
        // Let go before locking, so a clip whose last reference this is isn't destroyed under
        // mutex_.
        c.reset();
        lock.lock();
        --busy_;
        if (queue_.empty() && busy_ == 0) idle_.notify_all();
    }
}

}  // namespace wumple::platform
