#include "core/ElapsedSeconds.h"

#include <algorithm>

#include "platform/prefs/PrefsStore.h"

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

void StampNow(platform::PrefsStore& prefs, std::string_view key, const platform::Clock& clock) {
    prefs.SetString(key, clock.Now().ToString());
}

}  // namespace wumple
