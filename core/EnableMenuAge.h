// Unlocks the main menus as the pet grows: hidden for the gift box and the egg, usable once
// the tutorial is over, some parts switched off at the last stage.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Button;
class Dropdown;
}

namespace wumple {

class AgePlayer;
class TutorialWumple;

class EnableMenuAge : public platform::Component {
    WUMPLE_COMPONENT(EnableMenuAge)
public:
    std::vector<platform::GameObject*> deactivateMenu;
    std::vector<platform::Button*> deactivateButtons;
    std::vector<platform::Dropdown*> deactivateDropdowns;
    std::vector<platform::Component*> deactivateScripts;
    std::vector<platform::Button*> buttons;
    bool a = false;  // the last stage's switch-off has run
    bool b = false;  // the switch-on below the last stage has run
    // Set while a close-up (the bath) owns the screen: the menus stay hidden, whatever the stage.
    bool hiddenByCloseUp = false;
    AgePlayer* agePlayer = nullptr;
    TutorialWumple* tutorialWumple = nullptr;

    void UpdateMenu();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
