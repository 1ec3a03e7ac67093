// Taps on 3D objects are switched off while a full-screen panel covers the house, so a tap on a
// panel never also pokes the pet or the furniture behind it. From stage 3 the tutorial is over.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class PhysicsRaycaster;
}

namespace wumple {

class AgePlayer;
class TutorialWumple;

class RaycastEnable : public platform::Component {
    WUMPLE_COMPONENT(RaycastEnable)
public:
    platform::GameObject* photoAlbum = nullptr;
    platform::GameObject* ageRewardPanel = nullptr;
    platform::GameObject* toiletZoneTutorial = nullptr;
    platform::GameObject* tutorial = nullptr;
    platform::GameObject* kitchenStore = nullptr;
    platform::PhysicsRaycaster* raycaster = nullptr;
    AgePlayer* agePlayer = nullptr;
    TutorialWumple* tutorialWumple = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
