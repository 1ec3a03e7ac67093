// Step 11: the pet touched.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple {

class TutorialNeedTouch : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedTouch)
public:
    bool isTouches = false;
    bool a = false;  // the step was set up
    platform::GameObject* touchTarget = nullptr;

    void ClickTouchDrag();
    void StartDrag();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool Active() const;
};

}  // namespace wumple
