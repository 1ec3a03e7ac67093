// On the main canvas: shows the tutorial's chain, the mini-game menu and the store icon at the
// right stages, and keeps the chain hidden once the tutorial is over.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;
class TutorialWumple;

class TutorialEnableDisable : public platform::Component {
    WUMPLE_COMPONENT(TutorialEnableDisable)
public:
    platform::GameObject* tutorialObj = nullptr;  // the chain's clouds, targets and panels
    platform::GameObject* miniGameObj = nullptr;
    platform::GameObject* storeObj = nullptr;
    bool isEnable = false;
    bool a = false;  // the chain was put away
    bool b = false;  // the menus were shown at stage 2
    AgePlayer* agePlayer = nullptr;
    TutorialWumple* tutorialWumple = nullptr;

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void DevReset();
};

}  // namespace wumple
