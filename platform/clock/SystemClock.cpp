#include "platform/clock/SystemClock.h"

#include <ctime>

namespace wumple::platform {

namespace {

DateTime FromTm(const std::tm& tm) {
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

DateTime SystemClock::Now() const {
    // Offset the instant, not the wall time, so the shifted clock reads what the wall clock will
    // really show then (daylight saving included).
    const std::time_t t = std::time(nullptr) + static_cast<std::time_t>(offset_);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return DateTime::FromSeconds(static_cast<int64_t>(t));
    return FromTm(tm);
}

DateTime SystemClock::UtcNow() const {
    const std::time_t t = std::time(nullptr) + static_cast<std::time_t>(offset_);
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) return DateTime::FromSeconds(static_cast<int64_t>(t));
    return FromTm(tm);
}

}  // namespace wumple::platform
