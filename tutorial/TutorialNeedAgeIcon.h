// Step 8: the age screen opened and closed.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple {

class AgeIcon;

class TutorialNeedAgeIcon : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedAgeIcon)
public:
    bool isFinishAgeIcon = false;
    bool isPick = false;
    bool isClose = false;
    bool a = false;  // the cloud was shown
    bool b = false;  // the cloud was hidden after the tap
    platform::GameObject* tutAgeIcon = nullptr;   // the tutorial age icon over the real one
    platform::GameObject* closeButton = nullptr;  // the tutorial close button on the age screen
    AgeIcon* ageIcon = nullptr;

    void PickAgeIcon();
    void CloseAgeIcon();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool Active() const;
};

}  // namespace wumple
