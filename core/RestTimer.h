// A coin toy's rest after its series (the pillows, the bath duck): the timer runs while it rests
// and stays at 0 otherwise; past waitTime the rest ends.
#pragma once

namespace wumple {

// True in the frame the rest ends, when the toy starts a new series.
inline bool TickRest(bool& isTimer, float& timer, float waitTime, float dt) {
    if (!isTimer) {
        timer = 0;
        return false;
    }
    timer += dt;
    if (timer <= waitTime) return false;
    isTimer = false;
    return true;
}

}  // namespace wumple
