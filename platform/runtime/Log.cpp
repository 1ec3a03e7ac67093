/*
 * Filters messages by level and hands them to a replaceable sink.
 */
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstdio>

namespace wumple::platform {

Log::Log() {
    sink_ = [](Level level, const std::string& msg) {
        const char* prefix = level == Level::Warning ? "warning: " : level == Level::Error ? "error: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, msg.c_str());
    };
}

void Log::Write(Level level, const std::string& msg) {
    if (level < min_ || !sink_) return;
    sink_(level, msg);
}

void Log::WarningOnce(const std::string& msg) {
    if (std::find(warnedOnce_.begin(), warnedOnce_.end(), msg) != warnedOnce_.end()) return;
    // Remembered before the level filter applies, so a text held back by the minimum level is not
    // written later through this method either.
    warnedOnce_.push_back(msg);
    Warning(msg);
}

}  // namespace wumple::platform
