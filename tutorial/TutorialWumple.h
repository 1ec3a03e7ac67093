// The tutorial's root: the finished flag that many parts of the game switch on, and the flag
// that the first step (feed the pet) is active. The steps themselves live beside it.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class TutorialWumple : public platform::Component {
    WUMPLE_COMPONENT(TutorialWumple)
public:
    bool FINISH_tutoial = false;
    bool isNeedToKitchen = false;

    AgePlayer* agePlayer = nullptr;

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
