// One entry of the mission list: its two looks (lit and grey), the number and the tick; a tap
// opens the mission's goals.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class MissoinMain;
class OpenMissions;
class Task_Instantiate;

class Mission_template : public platform::Component {
    WUMPLE_COMPONENT(Mission_template)
public:
    platform::GameObject* activeMission = nullptr;
    platform::GameObject* noActiveMission = nullptr;
    platform::GameObject* galka = nullptr;
    platform::GameObject* textNumber = nullptr;
    platform::Text* textActive = nullptr;
    platform::Text* textNoActive = nullptr;
    int numberMission = 0;
    OpenMissions* openMissions = nullptr;
    Task_Instantiate* task_Instantiate = nullptr;

    void OpenMisCanvas();
    // Lit for the current mission, grey while it waits, lit with a tick once done.
    void ShowState(const MissoinMain& m);

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
