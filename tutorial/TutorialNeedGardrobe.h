// Step 4: the hat menu opened and a hat picked.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple::platform {
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class TutorialNeedGardrobe : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedGardrobe)
public:
    bool isFinishGardrobe = false;
    bool happyWash = false;
    bool isSelectDropDown = false;  // the hat list is open
    bool a = false;  // the cloud was shown
    bool b = false;  // the happy reaction was played
    platform::GameObject* menuTarget = nullptr;  // on the closed hat menu
    platform::GameObject* listTarget = nullptr;  // on the first hat of the open list
    platform::ParticleEffect* hearts = nullptr;

    void ClickGardrobe();
    void DeselectDropDown();
    // A hat was picked (through GameManager.DropDownValueChangeTut).
    void DropDownValueChange();
    void Happy();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
