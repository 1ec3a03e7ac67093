// The pet's five needs (0..100, 100 = satisfied): they drain at the rate of the age band, are
// saved at every pause, focus loss and quit, and catch up on the time spent away.
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class SpeedValueParam;
class TimeGame;
class AgePlayer;
class Bedroom;
class ParametrsMain;

class Wumple : public SavesOnLeave {
    WUMPLE_COMPONENT(Wumple)
public:
    float hunger = 100;
    float happiness = 100;
    float toilet = 100;
    float sleep = 100;
    float sick = 100;  // health

    bool IsSleepQuit = false;         // the pet was asleep when the app was left
    float _pauseParametrsTime = 0;    // time away measured on the last resume

    SpeedValueParam* speedValueParam = nullptr;
    TimeGame* timeGame = nullptr;
    AgePlayer* agePlayer = nullptr;
    Bedroom* bedroom = nullptr;  // null until the bedroom exists: the pet counts as awake
    ParametrsMain* parametrsMain = nullptr;

    void UpdateStatus();          // start-up catch-up
    void SavePrefsWumple();
    void LoadAfterPauseFocus();   // resume catch-up
    void TimerNullHunger();
    void TimerNullHappiness();
    void TimerNullToilet();
    void TimerNullSleep();
    void TimerNullSick();

    bool IsAsleep() const;
    // A need held to 0..100. Not a number (a damaged save, a runaway rate) reads 0: it tells
    // nothing, and an empty need asks for care and never lets the pet grow on a fault.
    static float SoundNeed(float v);

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefsWumple(); }
    void OnResumed() override { LoadAfterPauseFocus(); }
    void LoadKeys() override;

private:
    // Every frame holds all five to SoundNeed. The catch-ups mend only what is not finite (a junk
    // save minus a long time away); a need left above 100 is clamped by the next frame, after
    // its drain.
    void ClampNeeds(bool nonFiniteOnly);
};

}  // namespace wumple
