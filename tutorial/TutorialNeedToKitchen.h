// Step 1: into the kitchen and a press on the food row; the meal makes the pet dirty.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple {

class TutorialNeedToKitchen : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedToKitchen)
public:
    bool isEated = false;
    bool isFinishEating = false;
    bool a = false;  // the tip was raised
    bool b = false;  // the cloud timer was started
    bool c = false;  // a saved meal without its end was finished
    platform::GameObject* kitchenButton = nullptr;  // the room button the cursor points at
    platform::GameObject* kitchenButtonTarget = nullptr;
    platform::GameObject* foodMenu = nullptr;
    platform::GameObject* foodMenuTarget = nullptr;
    std::string tip = "Go into the kitchen and feed me!";

    // A press on the food row (through GameManager.ClickFoodMenuTut).
    void ClickFoodMenu();

    void Update() override;

private:
    platform::Sequence CloudLater();
    platform::Sequence ClickFoodMenuCorut();
    void FinishEating();
    platform::Sequence EndNextFrame();
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
