// The creature's five needs (0..100, 100 = satisfied; toilet is cleanliness, sick is health):
// scripted by the tutorial until it is finished, then draining in real time, saved at every
// pause, focus loss and quit, and caught up on the time spent away.
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class ZB_SpeedValueParam;
class ZB_TimeGame;
class ZB_TutParams;
class ZB_Tutorial;
class ZB_Sleep;
class Levels;

class ZB_Wumple : public SavesOnLeave {
    WUMPLE_COMPONENT(ZB_Wumple)
public:
    ZB_SpeedValueParam* zb_speedValueParam = nullptr;
    ZB_TimeGame* zb_timeGame = nullptr;
    ZB_TutParams* zb_tutParams = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    Levels* levels = nullptr;
    ZB_Sleep* zb_sleep = nullptr;

    bool IsSleepQuit = false;
    float _pauseParametrsTime = 0;
    float hunger = 100, happiness = 100, toilet = 100, sleep = 100, sick = 100;
    bool isSleep = false;
    float speedSleep = 15;  // sleep refilled per second asleep with the game open

    void UpdateStatus();
    void SavePrefsWumple();
    void LoadAfterPauseFocus();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefsWumple(); }
    void OnResumed() override { LoadAfterPauseFocus(); }
    // The scene's start: minutes to seconds, the clock's time away, the rates, the catch-up.
    void LoadKeys() override;
};

}  // namespace wumple
