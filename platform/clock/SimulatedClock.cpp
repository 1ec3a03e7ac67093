#include "platform/clock/SimulatedClock.h"

#include <cmath>

namespace wumple::platform {

void SimulatedClock::Advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    fraction_ += seconds;
    const double whole = std::floor(fraction_);
    seconds_ += static_cast<int64_t>(whole);
    fraction_ -= whole;
    if (fraction_ >= 1.0) {  // a tiny negative fraction rounds up to a whole second
        fraction_ = 0;
        seconds_ += 1;
    }
}

}  // namespace wumple::platform
