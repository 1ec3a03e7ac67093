// The one rule for "how long was the player away" since a stored date-time, used by the clock,
// the needs, the stage timer and everything else that catches up on time away.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/clock/Clock.h"

namespace wumple::platform {
class Log;
class PrefsStore;
}  // namespace wumple::platform

namespace wumple {

// The whole span in whole seconds, days included. A clock set back gives 0: the pet never
// gets time back from a device whose clock was turned back.
int64_t ElapsedSecondsBetween(const platform::DateTime& saved, const platform::DateTime& now);

// The same for the date-time stored under key; 0 when the key is absent or unreadable.
int64_t ElapsedSeconds(const platform::PrefsStore& prefs, std::string_view key, const platform::Clock& clock);

// Stores now under key, in the form ElapsedSeconds reads back. A stored stamp never moves back:
// after the clock is set back and then returned, the span already counted is not counted again,
// so time away is only ever time not yet counted. A clock the form cannot hold (outside the
// years 1 to 9999) leaves the old stamp and says so once in log (which may be null).
void StampNow(platform::PrefsStore& prefs, std::string_view key, const platform::Clock& clock, platform::Log* log = nullptr);

}  // namespace wumple
