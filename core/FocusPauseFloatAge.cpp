/*
 * Rebuilds the stage timer from its saved value and the time since "LastTimeFloat", both on
 * loading and on resuming.
 */
#include "core/FocusPauseFloatAge.h"

#include "core/AgePlayer.h"
#include "core/ElapsedSeconds.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"

namespace wumple {

void FocusPauseFloatAge::CatchUp() {
    auto& s = services();
    _pauseAgeFloatTime = static_cast<float>(ElapsedSeconds(*s.prefs, "LastTimeFloat", *s.clock));
    // Starts from the saved value, not the running timer, so a repeat adds nothing twice: 100
    // saved and 30 away give 130 both times.
    if (agePlayer) agePlayer->ageFloat = agePlayer->SavedAgeFloat() + _pauseAgeFloatTime;
}

void FocusPauseFloatAge::Start() { EnsureLoaded(); }

void FocusPauseFloatAge::SaveForLeave() {
    if (agePlayer) agePlayer->SavePrefsAgePlayer();
}

void FocusPauseFloatAge::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("_pauseAgeFloatTime", _pauseAgeFloatTime);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
