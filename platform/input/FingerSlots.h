// Which game pointer each finger on the screen is: the device's finger ids come in any form, the
// game numbers the fingers down from 0, the lowest free number first, so the first finger down
// is the primary pointer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace wumple::platform {

class FingerSlots {
public:
    // The pointer id of a device finger, given one when create (a finger going down); -1 if none.
    int Find(int64_t finger, bool create);
    void Release(int pointer);
    void Clear() { slots_.clear(); }

private:
    std::vector<std::optional<int64_t>> slots_;
};

}  // namespace wumple::platform
