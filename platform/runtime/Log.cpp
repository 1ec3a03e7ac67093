#include "platform/runtime/Log.h"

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

}  // namespace wumple::platform
