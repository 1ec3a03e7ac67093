/*
 * Formats each request as a debug line and does nothing when there is no log.
 */
#include "platform/services/LogVibration.h"

#include "platform/runtime/Log.h"

namespace wumple::platform {

void LogVibration::Vibrate(int milliseconds) {
    if (log_) log_->Debug("vibrate " + std::to_string(milliseconds) + " ms");
}

void LogVibration::VibratePattern(const std::vector<int64_t>& pattern, int repeat) {
    if (!log_) return;
    std::string text;
    // The comma goes before all but the first: 0, 200, 100 gives [0,200,100].
    for (int64_t ms : pattern) text += (text.empty() ? "" : ",") + std::to_string(ms);
    log_->Debug("vibrate pattern [" + text + "] repeat " + std::to_string(repeat));
}

void LogVibration::Cancel() {
    if (log_) log_->Debug("vibrate cancel");
}

}  // namespace wumple::platform
