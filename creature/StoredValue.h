// Reading the mode's keys so that junk reads as absent: a key stored with another type (text
// where a number belongs) leaves the value as it was, like a missing one.
#pragma once

#include <climits>
#include <cmath>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

namespace wumple {

inline bool ReadStoredFloat(const platform::PrefsStore& prefs, std::string_view key, float& out) {
    if (!prefs.HasKey(key)) return false;
    const float v = prefs.GetFloat(key, NAN);
    if (std::isnan(v)) return false;
    out = v;
    return true;
}

inline bool ReadStoredInt(const platform::PrefsStore& prefs, std::string_view key, int& out) {
    if (!prefs.HasKey(key)) return false;
    const int v = prefs.GetInt(key, INT_MIN);
    if (v == INT_MIN) return false;
    out = v;
    return true;
}

}  // namespace wumple
