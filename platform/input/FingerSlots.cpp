/*
 * Maps device finger ids to small pointer numbers, which are the indexes of their slots.
 */
#include "platform/input/FingerSlots.h"

namespace wumple::platform {

int FingerSlots::Find(int64_t finger, bool create) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] == finger) return int(i);
    if (!create) return -1;
    // Freed slots are reused before the list grows: with 0 released and 1 still down, the next
    // finger gets 0.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i]) {
            slots_[i] = finger;
            return int(i);
        }
    slots_.emplace_back(finger);
    return int(slots_.size() - 1);
}

void FingerSlots::Release(int pointer) {
    // The slot is emptied, not erased, so the other fingers keep their numbers.
    if (pointer >= 0 && std::size_t(pointer) < slots_.size()) slots_[std::size_t(pointer)].reset();
}

}  // namespace wumple::platform
