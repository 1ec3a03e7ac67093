// The list of all 24 missions: one entry each, lit for the current one, grey while waiting, and
// ticked once done.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class ManagerMissions;
class Mission_template;

class MissionsCanvas : public platform::Component {
    WUMPLE_COMPONENT(MissionsCanvas)
public:
    platform::GameObject* missionTemplate = nullptr;
    platform::GameObject* content = nullptr;
    ManagerMissions* managerMissions = nullptr;
    std::vector<Mission_template*> entriesList;
    platform::GameObject* canvasMissions = nullptr;
    float entryStep = 0;  // canvas units from one entry to the next, left to right then down
    int perRow = 1;

    void OpenMissions();
    void CloseMissions();
    // Each entry's look from its mission's state.
    void UpdateMissions();

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
