/*
 * Resumes coroutines frame by frame until they end or are stopped. Start takes over the handle and
 * runs the first stretch at once; Step then counts down waits and resumes what is due. Ending or
 * stopping only empties a record's root and sets dirty_. Step compacts the vector later, when no
 * body is on the stack, because a body may itself call Start or Stop while records_ is in use.
 */
#include "platform/sequence/SequenceRunner.h"

#include <algorithm>

namespace wumple::platform {

namespace {
// A sequence may be waiting on a nested one; the innermost child is the one to resume and the one
// whose wait counts.
Sequence::Handle Leaf(Sequence::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

SequenceRunner::~SequenceRunner() {
    for (auto& r : records_)
        if (r.root) r.root.destroy();
}

SequenceId SequenceRunner::Start(Component* owner, Sequence seq, uint64_t frame) {
    if (!seq.valid()) return 0;
    // Storing frame as lastFrame keeps Step from resuming it again in the frame it started.
    Record rec{nextId_++, owner, seq.release(), frame};
    records_.push_back(rec);
    SequenceId id = rec.id;
    Resume(records_.back());
    // Resume may have grown records_; look the record up again.
    Record* r = Find(id);
    if (!r || !r->root) return 0;
    return id;
}

void SequenceRunner::Resume(Record& rec) {
    SequenceId id = rec.id;
    rec.running = true;
    ++depth_;
    Leaf(rec.root).resume();
    --depth_;
    Record* r = Find(id);  // records_ may have reallocated during the body
    // The record is still there: Compact is the sole eraser and does not run while depth_ is above
    // zero.
    r->running = false;
    if (r->root.done() || r->stopRequested) {
        r->root.destroy();
        r->root = {};
        dirty_ = true;
    }
}

void SequenceRunner::Stop(SequenceId id) {
    Record* r = Find(id);
    if (!r || !r->root) return;
    if (r->running) {
        // A coroutine cannot be destroyed while it executes, so Resume does it once the body
        // suspends or ends.
        r->stopRequested = true;
        return;
    }
    r->root.destroy();
    r->root = {};
    dirty_ = true;
}

void SequenceRunner::StopAll(const Component* owner) {
    for (auto& r : records_) {
        if (r.owner != owner || !r.root) continue;
        if (r.running) {
            r.stopRequested = true;
        } else {
            r.root.destroy();
            r.root = {};
            dirty_ = true;
        }
    }
}

bool SequenceRunner::IsRunning(SequenceId id) const {
    const Record* r = Find(id);
    return r && r->root && !r->stopRequested;
}

void SequenceRunner::Step(double dt, uint64_t frame) {
    // Sequences started during this loop are not stepped until the next frame.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Record& r = records_[i];
        if (!r.root || r.stopRequested || r.lastFrame == frame) continue;
        r.lastFrame = frame;
        auto& p = Leaf(r.root).promise();
        if (p.wait == Sequence::WaitKind::Seconds) {
            p.remaining -= dt;
            // The tolerance absorbs rounding: a 0.5 s wait at dt 0.25 leaves 0.25, then 0, and
            // resumes on the second step; a leftover of 1e-9 would count as due too.
            if (p.remaining > 1e-7) continue;
        }
        p.wait = Sequence::WaitKind::None;
        Resume(records_[i]);
    }
    if (depth_ == 0) Compact();
}

std::size_t SequenceRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const Record& r) { return r.root && !r.stopRequested; }));
}

void SequenceRunner::Compact() {
    if (!dirty_) return;
    // erase_if keeps the order, so ids stay ascending for the binary search in Find.
    std::erase_if(records_, [](const Record& r) { return !r.root; });
    dirty_ = false;
}

SequenceRunner::Record* SequenceRunner::Find(SequenceId id) {
    // Ids grow with the vector, so a binary search finds them.
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const Record& r, SequenceId v) { return r.id < v; });
    return (it != records_.end() && it->id == id) ? &*it : nullptr;
}

const SequenceRunner::Record* SequenceRunner::Find(SequenceId id) const {
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const Record& r, SequenceId v) { return r.id < v; });
    return (it != records_.end() && it->id == id) ? &*it : nullptr;
}

}  // namespace wumple::platform
