// The creature mode's save hub: loads the coins, experience, development, level and tutorial
// flag when the scene starts, and writes them at every pause, focus loss and quit.
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class ZB_ScoreCoinsMain;
class ZB_Experience;
class ZB_Development;
class Levels;
class ZB_Tutorial;

class ZB_LoadSavePrefs : public SavesOnLeave {
    WUMPLE_COMPONENT(ZB_LoadSavePrefs)
public:
    ZB_ScoreCoinsMain* zb_scoreCoinsMain = nullptr;
    ZB_Experience* zb_experience = nullptr;
    ZB_Development* zb_development = nullptr;
    Levels* levels = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;

    void SavePrefsAll();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefsAll(); }
    void LoadKeys() override;
};

}  // namespace wumple
