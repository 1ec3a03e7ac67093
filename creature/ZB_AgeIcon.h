// The level icon: the creature's level number, and the level map it opens.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class Levels;

class ZB_AgeIcon : public platform::Component {
    WUMPLE_COMPONENT(ZB_AgeIcon)
public:
    platform::GameObject* openAge = nullptr;  // the level map
    platform::Text* textNumber = nullptr;
    Levels* levels = nullptr;

    void OpenAge();
    void CloseAge();
    void UpdateTextNumber();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
