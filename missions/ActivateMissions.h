// The missions' age gate: the mission line and the list and detail panels wait for stage 2.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;
class MissionsCanvas;
class OpenMissions;
class Task_Instantiate;

class ActivateMissions : public platform::Component {
    WUMPLE_COMPONENT(ActivateMissions)
public:
    Task_Instantiate* task_Instantiate = nullptr;
    MissionsCanvas* missionsCanvas = nullptr;
    OpenMissions* openMissions = nullptr;
    platform::GameObject* missionObj = nullptr;  // the mission line in the main view
    AgePlayer* agePlayer = nullptr;

    void Start() override { Update(); }
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
