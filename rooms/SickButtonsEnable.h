// Which of the two hospital buttons answers: the tutorial's own button while the tutorial runs,
// the sickness button once it is over, and neither at the last stage.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Button;
}

namespace wumple {

class TutorialWumple;
class AgePlayer;

class SickButtonsEnable : public platform::Component {
    WUMPLE_COMPONENT(SickButtonsEnable)
public:
    platform::Button* ButtonSick = nullptr;
    platform::Button* ButtonForTutorial = nullptr;
    TutorialWumple* tutorialWumple = nullptr;
    AgePlayer* agePlayer = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Enable(bool sick, bool tutorial);
};

}  // namespace wumple
