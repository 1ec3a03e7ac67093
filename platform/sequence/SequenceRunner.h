// Drives the timed sequences of one scene, once per frame, in the order they were started.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sequence/Sequence.h"

namespace wumple::platform {

class Component;

class SequenceRunner {
public:
    SequenceRunner() = default;
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;
    ~SequenceRunner();

    // Runs the sequence up to its first suspension (frame `frame`); returns 0 if it already ended.
    SequenceId Start(Component* owner, Sequence seq, uint64_t frame);
    void Stop(SequenceId id);
    void StopAll(const Component* owner);
    bool IsRunning(SequenceId id) const;
    // Advances every sequence not started in this same frame by dt seconds of frame time.
    void Step(double dt, uint64_t frame);
    std::size_t runningCount() const;

private:
    struct Record {
        SequenceId id;
        Component* owner;
        Sequence::Handle root;
        uint64_t lastFrame;
        bool stopRequested = false;
        bool running = false;
    };
    void Resume(Record& r);
    void Compact();
    Record* Find(SequenceId id);
    const Record* Find(SequenceId id) const;

    std::vector<Record> records_;
    SequenceId nextId_ = 1;
    int depth_ = 0;  // > 0 while a sequence body runs
    bool dirty_ = false;
};

}  // namespace wumple::platform
