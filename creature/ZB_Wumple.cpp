/*
 * Keeps the five needs moving in two ways: Update changes them frame by frame, and UpdateStatus
 * works out in one go what the time away did to the saved values. LoadKeys runs the catch-up after
 * the clock and the rates are ready. While the tutorial is unfinished, Update hands the needs to
 * zb_tutParams instead. Saving and resuming go through shared helpers that take this object.
 */
#include "creature/ZB_Wumple.h"

#include <algorithm>

#include "core/NeedKeys.h"
#include "creature/Levels.h"
#include "creature/StoredValue.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_SpeedValueParam.h"
#include "creature/ZB_TimeGame.h"
#include "creature/ZB_TutParams.h"
#include "creature/ZB_Tutorial.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

namespace {

// Stops at zero: a need of 0.2 at rate 1 over 0.5 seconds would reach -0.3 and becomes 0. A need
// already negative after the catch-up is raised to 0 as well.
void Drain(float& need, float rate, float dt) {
    if (need > 0) need -= dt * rate;
    if (need <= 0) need = 0;
}

}  // namespace

// UpdateStatus has to come last, because it reads both the time away and the rates that the calls
// before it prepare.
void ZB_Wumple::LoadKeys() {
    zb_speedValueParam->MinSecTimeNull();
    zb_timeGame->LoadPrefs();
    zb_speedValueParam->UpdateSpeedValue();
    UpdateStatus();
}

void ZB_Wumple::Start() { EnsureLoaded(); }

// Each need becomes its saved value less time away times its rate: 80 saved, 100 away and a rate
// of 0.1 give 70. A need with no stored value keeps what the field holds.
void ZB_Wumple::UpdateStatus() {
    auto& prefs = *services().prefs;
    const float away = zb_timeGame ? zb_timeGame->exitTime : 0;
    const ZB_SpeedValueParam& rate = *zb_speedValueParam;
    float saved = 0;
    if (ReadStoredFloat(prefs, "_hunger", saved)) hunger = saved - away * rate.speedValueHunger;
    if (ReadStoredFloat(prefs, "_toilet", saved)) toilet = saved - away * rate.speedValueToilet;
    if (ReadStoredFloat(prefs, "_happiness", saved)) {
        happiness = saved - away * rate.speedValueHappiness;
        // A happiness bonus handed back by a mini-game is paid once, here.
        if (prefs.HasKey("game_happiness")) {
            // Added after the drain, and only if a happiness value was stored; otherwise the bonus
            // stays in the prefs.
            happiness += static_cast<float>(prefs.GetInt("game_happiness"));
            prefs.SetInt("game_happiness", 0);
        }
    }
    if (ReadStoredFloat(prefs, "_sick", saved)) sick = saved - away * rate.speedValueSick;
    // With no stored sleep there is nothing to catch up, so it starts full. The return skips the
    // rest, so code for other needs belongs above this block.
    if (!ReadStoredFloat(prefs, "_sleep", saved)) {
        sleep = 100;
        prefs.SetFloat("_sleep", 100);
        return;
    }
    IsSleepQuit = prefs.GetInt("IsSleep") == 1;
    // Sleep rises if the creature was asleep on leaving: 40 saved, 10 away and a rate of 2 give
    // 60. This uses the rate object's speedSleep, not this class's own, which Update uses.
    sleep = IsSleepQuit ? saved + away * rate.speedSleep : saved - away * rate.speedValueSleep;
    // No clamp here: the first free-play frame clamps.
}

void ZB_Wumple::SavePrefsWumple() {
    auto& s = services();
    WriteNeedKeys(*this, isSleep, *s.prefs, *s.clock, s.log);
}

void ZB_Wumple::LoadAfterPauseFocus() {
    auto& s = services();
    _pauseParametrsTime = ResumeNeedKeys(*this, *zb_speedValueParam, zb_speedValueParam->speedSleep, *s.prefs, *s.clock);
}

void ZB_Wumple::Update() {
    if (!zb_tutorial->isFinish) {
        // The tutorial holds the needs at its values: no drain, no clamp.
        zb_tutParams->TutorialParams();
        return;
    }
    const auto dt = static_cast<float>(services().time->deltaTime);
    // Copied first, as it decides below whether sleep refills or drains.
    isSleep = zb_sleep->isSleep;
    if (isSleep) sleep += dt * speedSleep;
    const ZB_SpeedValueParam& rate = *zb_speedValueParam;
    Drain(hunger, rate.speedValueHunger, dt);
    Drain(happiness, rate.speedValueHappiness, dt);
    Drain(toilet, rate.speedValueToilet, dt);
    Drain(sick, rate.speedValueSick, dt);
    if (!isSleep) Drain(sleep, rate.speedValueSleep, dt);
    // Drain guards only the lower end; this caps the sleep refill and any happiness bonus, so 110
    // becomes 100. It also lifts a negative sleep while asleep, when Drain is skipped.
    for (float* need : {&hunger, &happiness, &toilet, &sleep, &sick}) *need = std::clamp(*need, 0.0f, 100.0f);
}

void ZB_Wumple::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_speedValueParam", zb_speedValueParam);
    r.Field("zb_timeGame", zb_timeGame);
    r.Field("zb_tutParams", zb_tutParams);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("levels", levels);
    r.Field("zb_sleep", zb_sleep);
    r.Field("IsSleepQuit", IsSleepQuit);
    r.Field("_pauseParametrsTime", _pauseParametrsTime);
    r.Field("hunger", hunger);
    r.Field("happiness", happiness);
    r.Field("toilet", toilet);
    r.Field("sleep", sleep);
    r.Field("sick", sick);
    r.Field("isSleep", isSleep);
    r.Field("speedSleep", speedSleep);
    r.Op("UpdateStatus", this, &ZB_Wumple::UpdateStatus);
    r.Op("SavePrefsWumple", this, &ZB_Wumple::SavePrefsWumple);
    r.Op("LoadAfterPauseFocus", this, &ZB_Wumple::LoadAfterPauseFocus);
}

}  // namespace wumple
