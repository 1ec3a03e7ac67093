// The device clock: local wall-clock date-time, as text "YYYY-MM-DD HH:MM:SS" and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wumple::platform {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;

    std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"
    // Anything else than that exact form (or an impossible date) gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);
    // Seconds since 1970-01-01 00:00:00 of the same wall clock (no time zone applied).
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);
    DateTime AddSeconds(int64_t s) const { return FromSeconds(ToSeconds() + s); }
};

// The farthest a clock may be moved from the real time (QA offsets, scripted jumps): 100 years
// of 365.2425 days. Far beyond it the date arithmetic overflows and no stamp could be read back.
inline constexpr int64_t kMaxClockShiftSeconds = int64_t{100} * 31556952;

// Whole seconds from `from` to `to` (negative if to is earlier).
int64_t SecondsBetween(const DateTime& from, const DateTime& to);

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    // The same instant in UTC (reminders are delivered by it). A clock without a time zone is
    // on UTC.
    virtual DateTime UtcNow() const { return Now(); }
};

}  // namespace wumple::platform
