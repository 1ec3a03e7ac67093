// The detail panel of one mission: which mission it shows, opening and closing it, and the
// tutorial's note that the first mission was opened.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ManagerMissions;
class Task_Instantiate;
class TutorialWumple;
class TutorialNeedMission;

class OpenMissions : public platform::Component {
    WUMPLE_COMPONENT(OpenMissions)
public:
    int numberOpenMission = 0;
    ManagerMissions* managerMissions = nullptr;
    platform::GameObject* OpenMissionCanvas = nullptr;
    bool a = false;  // the rows were built once
    TutorialWumple* tutorialWumple = nullptr;
    TutorialNeedMission* tutorialNeedMission = nullptr;
    Task_Instantiate* task_Instantiate = nullptr;

    void OpenMisCanv();
    void CloseMisCanv();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
