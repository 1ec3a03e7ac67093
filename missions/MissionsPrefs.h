// The save of the mission counters, the coin goal's start and each mission's coin-goal flag; at
// start it also adds the mini-game wins handed back through their keys.
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class ManagerMissions;
class MissionCoin;

class MissionsPrefs : public SavesOnLeave {
    WUMPLE_COMPONENT(MissionsPrefs)
public:
    ManagerMissions* managerMissions = nullptr;
    MissionCoin* missionCoin = nullptr;

    void SavePrefs();
    void LoadPrefs();

    void Start() override { EnsureLoaded(); }
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefs(); }
    void LoadKeys() override;
};

}  // namespace wumple
