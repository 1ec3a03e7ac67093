// The age icon's own progress slider: how far the pet is through the current stage.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Slider;
}

namespace wumple {

class AgePlayer;
class AgeFloat;

class FillAgeIcon : public platform::Component {
    WUMPLE_COMPONENT(FillAgeIcon)
public:
    platform::Slider* slider = nullptr;
    AgePlayer* agePlayer = nullptr;
    AgeFloat* ageFloat = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
