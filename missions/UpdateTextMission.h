// The mission line in the main view: the current mission's first open goal with its progress, or
// that it is finished; the box hides once no mission is left.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class ManagerMissions;
class MissoinMain;

class UpdateTextMission : public platform::Component {
    WUMPLE_COMPONENT(UpdateTextMission)
public:
    ManagerMissions* managerMissions = nullptr;
    platform::Text* mainTextMission = nullptr;
    bool endAllMissions = false;
    platform::GameObject* hideMissionBox = nullptr;

    // "Mission 3. Wash 1/2", or "Mission 3 is finish!".
    static std::string LineOf(const MissoinMain& m, const ManagerMissions& manager);

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
