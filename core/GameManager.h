// Shows the pet's five needs as fill icons on the main menu.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class Wumple;

class GameManager : public platform::Component {
    WUMPLE_COMPONENT(GameManager)
public:
    platform::Image* IconFullFood = nullptr;
    platform::Image* IconFullHappiness = nullptr;
    platform::Image* IconFullToilet = nullptr;
    platform::Image* IconFullSleep = nullptr;
    platform::Image* IconFullSick = nullptr;
    Wumple* wumple = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
