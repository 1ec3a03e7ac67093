// Builds the detail panel's rows: one per goal the shown mission asks for, with its progress.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class ManagerMissions;
class MissionCoin;
class OpenMissions;

class Task_Instantiate : public platform::Component {
    WUMPLE_COMPONENT(Task_Instantiate)
public:
    platform::Text* missionText = nullptr;
    platform::GameObject* taskTemplate = nullptr;
    platform::GameObject* taskContent = nullptr;
    ManagerMissions* managerMissions = nullptr;
    OpenMissions* openMissions = nullptr;
    int numberOpenMission = 0;
    int i = 0;  // the running row number
    platform::GameObject* completeObj = nullptr;
    MissionCoin* missionCoin = nullptr;
    float rowStep = 0;  // canvas units from one row to the next

    void InstatiateTasks();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
