// The stage icons of the age screen, and of the age reward menu while that menu is open.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class AgeIconProgressAge : public platform::Component {
    WUMPLE_COMPONENT(AgeIconProgressAge)
public:
    std::vector<platform::GameObject*> icons;        // one per stage, from stage 0
    platform::GameObject* rewardMenu = nullptr;      // the age reward menu, if the scene has one
    std::vector<platform::GameObject*> rewardIcons;  // its row of stage icons
    AgePlayer* agePlayer = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
