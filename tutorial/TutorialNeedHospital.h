// Step 9: the pet falls ill and takes a free trip to the hospital.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple {

class TutorialNeedHospital : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedHospital)
public:
    bool isFinishHospital = false;
    bool a = false;  // the step was set up
    platform::GameObject* hospitalButton = nullptr;  // the tutorial hospital button

    void ClickHospital();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
