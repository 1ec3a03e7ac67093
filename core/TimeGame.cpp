/*
 * Keeps the scene time and the total time, and measures the time away from the stored LastTime.
 * Awake reads the store, Start opens saving, and Update adds each frame's time to both counters.
 */
#include "core/TimeGame.h"

#include "core/DevKeys.h"
#include "core/ElapsedSeconds.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

void TimeGame::LoadPrefs() {
    auto& s = services();
    exitTime = static_cast<float>(ElapsedSeconds(*s.prefs, "LastTime", *s.clock));
    // Uses the exitTime set just above: 1000 stored seconds and 60 away give 1060.
    generalTime = s.prefs->GetFloat("_generalTime") + exitTime;
}

void TimeGame::SavePrefsTimeGame() {
    auto& s = services();
    s.prefs->SetFloat("_time", time);
    s.prefs->SetFloat("_generalTime", generalTime);
    StampNow(*s.prefs, "LastTime", *s.clock, s.log);
}

void TimeGame::PrefsReset() {
    if (!DevResetPressed(*this)) return;
    // Empties the whole store, not only the clock's keys. The fields are zeroed too, or the next
    // save would write the old total back.
    services().prefs->DeleteAll();
    generalTime = 0;
    time = 0;
    exitTime = 0;
}

// The scene's first read of the store: everything that catches up on time away reads exitTime.
void TimeGame::Awake() { LoadPrefs(); }

void TimeGame::Start() {
    time = 0;
    // LoadKeys is empty here, so this only marks the keys as read, which allows saving from now
    // on.
    EnsureLoaded();
}

void TimeGame::Update() {
    const auto dt = static_cast<float>(services().time->deltaTime);
    time += dt;
    generalTime += dt;
    PrefsReset();
}

void TimeGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("time", time);
    r.Field("generalTime", generalTime);
    r.Field("exitTime", exitTime);
    r.Op("LoadPrefs", this, &TimeGame::LoadPrefs);
    r.Op("SavePrefsTimeGame", this, &TimeGame::SavePrefsTimeGame);
    r.Op("PrefsReset", this, &TimeGame::PrefsReset);
}

}  // namespace wumple
