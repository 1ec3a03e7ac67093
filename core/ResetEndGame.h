// The new game in the main scene: the pet back in its gift box, the stage timer and the missions
// from the start. It writes nothing: the new stage reaches the save with the next save.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;
class Stage01;
class ManagerMissions;

class ResetEndGame : public platform::Component {
    WUMPLE_COMPONENT(ResetEndGame)
public:
    AgePlayer* agePlayer = nullptr;
    Stage01* Stage01_0 = nullptr;
    Stage01* Stage01_1 = nullptr;
    ManagerMissions* managerMissions = nullptr;

    void ResetGame();
    void ResetMissions();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
