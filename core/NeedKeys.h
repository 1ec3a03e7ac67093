// The five needs' keys, the same for both pets: written at every save point with the time of the
// save, and read back on a resume minus what drained (or, asleep, what refilled) while away.
#pragma once

#include "core/ElapsedSeconds.h"
#include "platform/prefs/PrefsStore.h"

namespace wumple {

template <class Needs>
void WriteNeedKeys(const Needs& w, bool asleep, platform::PrefsStore& prefs, const platform::Clock& clock,
                   platform::Log* log = nullptr) {
    StampNow(prefs, "LastTimeParametrs", clock, log);
    prefs.SetFloat("_hunger", w.hunger);
    prefs.SetFloat("_happiness", w.happiness);
    prefs.SetFloat("_toilet", w.toilet);
    prefs.SetFloat("_sleep", w.sleep);
    prefs.SetFloat("_sick", w.sick);
    prefs.SetInt("IsSleep", asleep ? 1 : 0);
}

// Returns the seconds away. The keys are read as saved: the resume follows a save.
template <class Needs, class Rates>
float ResumeNeedKeys(Needs& w, const Rates& rate, float sleepRefill, const platform::PrefsStore& prefs,
                     const platform::Clock& clock) {
    const auto away = static_cast<float>(ElapsedSeconds(prefs, "LastTimeParametrs", clock));
    w.hunger = prefs.GetFloat("_hunger") - away * rate.speedValueHunger;
    w.happiness = prefs.GetFloat("_happiness") - away * rate.speedValueHappiness;
    w.toilet = prefs.GetFloat("_toilet") - away * rate.speedValueToilet;
    w.sick = prefs.GetFloat("_sick") - away * rate.speedValueSick;
    if (prefs.GetInt("IsSleep") == 1) {
        w.sleep = prefs.GetFloat("_sleep") + away * sleepRefill;
    } else {
        w.sleep = prefs.GetFloat("_sleep") - away * rate.speedValueSleep;
    }
    return away;
}

}  // namespace wumple
