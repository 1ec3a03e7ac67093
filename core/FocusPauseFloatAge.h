// Adds the time spent away to the stage timer at start and on every return to the game, and
// saves the stage timer when the player leaves.
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class AgePlayer;

class FocusPauseFloatAge : public SavesOnLeave {
    WUMPLE_COMPONENT(FocusPauseFloatAge)
public:
    float _pauseAgeFloatTime = 0;  // seconds away measured at the last start or return
    AgePlayer* agePlayer = nullptr;

    void CatchUp();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:

protected:
    void SaveForLeave() override;
    void OnResumed() override { CatchUp(); }
    void LoadKeys() override { CatchUp(); }
};

}  // namespace wumple
