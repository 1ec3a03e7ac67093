/*
 * Measures time away as the distance between a stamp in the prefs and the clock's present reading.
 * ElapsedSeconds parses the text StampNow wrote, so a span is only right when both use the same
 * key.
 */
#include "core/ElapsedSeconds.h"

#include <algorithm>

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"

namespace wumple {

int64_t ElapsedSecondsBetween(const platform::DateTime& saved, const platform::DateTime& now) {
    return std::max<int64_t>(0, platform::SecondsBetween(saved, now));
}

int64_t ElapsedSeconds(const platform::PrefsStore& prefs, std::string_view key, const platform::Clock& clock) {
    if (!prefs.HasKey(key)) return 0;
    auto saved = platform::DateTime::Parse(prefs.GetString(key));
    if (!saved) return 0;
    return ElapsedSecondsBetween(*saved, clock.Now());
}

void StampNow(platform::PrefsStore& prefs, std::string_view key, const platform::Clock& clock, platform::Log* log) {
    const platform::DateTime now = clock.Now();
    const std::string text = now.ToString();
    // An empty parse result also compares unequal to now, so unreadable text never replaces a
    // stamp.
    if (platform::DateTime::Parse(text) != now) {
        if (log)
            log->WarningOnce("the clock reads a date a save cannot hold (years 1 to 9999): "
                             "the times last played stay as they were");
        return;
    }
    if (prefs.HasKey(key)) {
        const auto saved = platform::DateTime::Parse(prefs.GetString(key));
        // The raw signed difference is needed here, as ElapsedSecondsBetween would turn it into 0.
        // With 12:00 saved and 11:00 now it is -3600, and the stamp stays.
        if (saved && platform::SecondsBetween(*saved, now) < 0) return;
    }
    prefs.SetString(key, text);
}

}  // namespace wumple
