// Step 3: the age reward panel in its tutorial variant, the first hat.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple {

class TutorialNeedGetReward : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedGetReward)
public:
    bool isFinishShowReward = false;
    bool isFinishGetReward = false;
    bool a = false;  // the panel was asked for
    bool b = false;  // the happy reaction was played

    void Update() override;

private:
    platform::Sequence OpenLater();
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
