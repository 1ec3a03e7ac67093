/*
 * Holds the pet's five needs, which run from 0 to 100, through loading, draining and saving.
 * Loading refreshes the clock, takes the stored needs and charges them for the time away. Each
 * frame then lowers them at the rates held by SpeedValueParam, or pins them at 100 in the stages
 * without needs, and clamps the result. Store keys are written through WriteNeedKeys and caught up
 * after a pause through ResumeNeedKeys.
 */
#include "core/Wumple.h"

#include <algorithm>
#include <cmath>

#include "core/AgePlayer.h"
#include "core/NeedKeys.h"
#include "core/ParametrsMain.h"
#include "core/SpeedValueParam.h"
#include "core/TimeGame.h"
#include "pet/Bedroom.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

namespace {

// Without a bedroom the pet sleeps back at the bedroom's own default rate.
constexpr float kDefaultSpeedSleep = 15;

// Stops at 0: a need of 0.1 at rate 2 over 0.1 seconds would reach -0.1 and becomes 0. NaN fails
// the first test and passes through unchanged, which is left to ClampNeeds.
void Drain(float& need, float rate, float dt) {
    if (need > 0) {
        need -= dt * rate;
        if (need <= 0) need = 0;
    }
}

}  // namespace

// NaN needs its own test because comparisons with it are false, so clamp cannot bring it into
// range. Infinity becomes 100, negative infinity 0.
float Wumple::SoundNeed(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 100.0f); }

// With nonFiniteOnly, a finite value outside the range, such as -20 or 130, stays until the full
// clamp in Update.
void Wumple::ClampNeeds(bool nonFiniteOnly) {
    for (float* need : {&hunger, &happiness, &toilet, &sleep, &sick})
        if (!nonFiniteOnly || !std::isfinite(*need)) *need = SoundNeed(*need);
}

bool Wumple::IsAsleep() const { return bedroom && bedroom->IsSleep; }

// Needs speedValueParam set and its rates already worked out; while they are still 0, time away
// costs nothing. A need without a stored key keeps its current value.
void Wumple::UpdateStatus() {
    auto& prefs = *services().prefs;
    const float away = timeGame ? timeGame->exitTime : 0;
    const SpeedValueParam& rate = *speedValueParam;
    // With 80 stored, 3600 seconds away and a rate of 0.01, hunger comes back as 44.
    if (prefs.HasKey("_hunger")) hunger = prefs.GetFloat("_hunger") - away * rate.speedValueHunger;
    if (prefs.HasKey("_toilet")) toilet = prefs.GetFloat("_toilet") - away * rate.speedValueToilet;
    if (prefs.HasKey("_happiness")) {
        happiness = prefs.GetFloat("_happiness") - away * rate.speedValueHappiness;
        // A mini-game leaves its happiness bonus here; it is paid once.
        if (prefs.HasKey("game_happiness")) {
            // Reached only when _happiness is stored; until then the bonus stays waiting in the
            // store.
            happiness += static_cast<float>(prefs.GetInt("game_happiness"));
            prefs.SetInt("game_happiness", 0);
        }
    }
    if (prefs.HasKey("_sick")) sick = prefs.GetFloat("_sick") - away * rate.speedValueSick;
    if (!prefs.HasKey("_sleep")) {
        // Nothing stored yet: sleep starts full, and the return skips the catch-up, which has no
        // saved value to work from.
        sleep = 100;
        prefs.SetFloat("_sleep", 100);
        return;
    }
    IsSleepQuit = prefs.GetInt("IsSleep") == 1;
    const float speedSleep = bedroom ? bedroom->SpeedSleep : kDefaultSpeedSleep;
    if (IsSleepQuit) {
        // The pet was saved asleep, so time away refills sleep: 40 stored and 10 seconds at 15
        // give 190, which the next frame cuts to 100.
        sleep = prefs.GetFloat("_sleep") + away * speedSleep;
    } else {
        sleep = prefs.GetFloat("_sleep") - away * rate.speedValueSleep;
    }
    // Start mends what is not finite; the next frame clamps the rest.
}

void Wumple::SavePrefsWumple() {
    auto& s = services();
    WriteNeedKeys(*this, IsAsleep(), *s.prefs, *s.clock, s.log);
}

void Wumple::LoadAfterPauseFocus() {
    auto& s = services();
    const float speedSleep = bedroom ? bedroom->SpeedSleep : kDefaultSpeedSleep;
    // Catches the needs up for the pause, with the same sleep rate as at loading, and keeps the
    // returned value for the reflected field.
    _pauseParametrsTime = ResumeNeedKeys(*this, *speedValueParam, speedSleep, *s.prefs, *s.clock);
    ClampNeeds(true);
}

void Wumple::TimerNullHunger() {
    Drain(hunger, speedValueParam->speedValueHunger, static_cast<float>(services().time->deltaTime));
}
void Wumple::TimerNullHappiness() {
    Drain(happiness, speedValueParam->speedValueHappiness, static_cast<float>(services().time->deltaTime));
}
void Wumple::TimerNullToilet() {
    Drain(toilet, speedValueParam->speedValueToilet, static_cast<float>(services().time->deltaTime));
}
void Wumple::TimerNullSleep() {
    if (IsAsleep()) return;  // the bedroom raises it instead
    Drain(sleep, speedValueParam->speedValueSleep, static_cast<float>(services().time->deltaTime));
}
void Wumple::TimerNullSick() {
    Drain(sick, speedValueParam->speedValueSick, static_cast<float>(services().time->deltaTime));
}

void Wumple::LoadKeys() {
    // Must come first: UpdateStatus charges the needs by the exitTime that this call measures.
    timeGame->LoadPrefs();
    UpdateStatus();
    ClampNeeds(true);
}

void Wumple::Start() { EnsureLoaded(); }

void Wumple::Update() {
    const int age = agePlayer->age;
    if (age == 0 || age == 1 || age == agePlayer->LastStage()) {
        // Also wipes out whatever loss for time away was loaded in these stages.
        hunger = happiness = toilet = sleep = sick = 100;
    } else {
        TimerNullHunger();
        TimerNullHappiness();
        TimerNullToilet();
        TimerNullSleep();
        TimerNullSick();
    }
    // Runs after the drains in every stage, so a need loaded or raised out of range is back within
    // 0 to 100 by the end of this update.
    ClampNeeds(false);
}

void Wumple::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("hunger", hunger);
    r.Field("happiness", happiness);
    r.Field("toilet", toilet);
    r.Field("sleep", sleep);
    r.Field("sick", sick);
    r.Field("IsSleepQuit", IsSleepQuit);
    r.Field("_pauseParametrsTime", _pauseParametrsTime);
    r.Field("speedValueParam", speedValueParam);
    r.Field("timeGame", timeGame);
    r.Field("agePlayer", agePlayer);
    r.Field("bedroom", bedroom);
    r.Field("parametrsMain", parametrsMain);
    r.Op("UpdateStatus", this, &Wumple::UpdateStatus);
    r.Op("SavePrefsWumple", this, &Wumple::SavePrefsWumple);
    r.Op("LoadAfterPauseFocus", this, &Wumple::LoadAfterPauseFocus);
    r.Op("TimerNullHunger", this, &Wumple::TimerNullHunger);
    r.Op("TimerNullHappiness", this, &Wumple::TimerNullHappiness);
    r.Op("TimerNullToilet", this, &Wumple::TimerNullToilet);
    r.Op("TimerNullSleep", this, &Wumple::TimerNullSleep);
    r.Op("TimerNullSick", this, &Wumple::TimerNullSick);
}

}  // namespace wumple
