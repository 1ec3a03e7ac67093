// Shows the pet's five needs as fill icons on the main menu, and relays the menus' taps to the
// tutorial's steps while the tutorial object is shown.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class Wumple;
class TutorialWumple;

class GameManager : public platform::Component {
    WUMPLE_COMPONENT(GameManager)
public:
    platform::Image* IconFullFood = nullptr;
    platform::Image* IconFullHappiness = nullptr;
    platform::Image* IconFullToilet = nullptr;
    platform::Image* IconFullSleep = nullptr;
    platform::Image* IconFullSick = nullptr;
    Wumple* wumple = nullptr;
    TutorialWumple* tutorialWumple = nullptr;

    // A press on the food row: the feed step ends, while the pet has not eaten yet.
    void ClickFoodMenuTut();
    // The age reward panel's claim or refuse button.
    void PickClaimOrNoTutorial();
    // The hat menu's value changed.
    void DropDownValueChangeTut();
    // The mini-game menu was chosen.
    void SelectDropMiniGames();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
