// The reward panel of a new stage: opened for stages 3 to 12, claimed to show the opened gift
// with the hat the stage unlocks in the stage wardrobe. It grants nothing itself: the wardrobe's
// locks follow the stage. Nothing is saved, so a panel open at quit is not shown again.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class AgePlayer;
class GardrobeHats;
class UI_Sounds;
class TutorialNeedGetReward;

class AgeReward : public platform::Component {
    WUMPLE_COMPONENT(AgeReward)
public:
    platform::GameObject* ageRewardObj = nullptr;  // the panel with the claim and refuse buttons
    platform::GameObject* openGiftObj = nullptr;   // the opened gift
    platform::Image* imageForChangeHat = nullptr;  // the hat on the opened gift
    platform::GameObject* tutorialObj = nullptr;
    TutorialNeedGetReward* tutorialNeedGetReward = nullptr;
    AgePlayer* agePlayer = nullptr;
    GardrobeHats* gardrobeHats = nullptr;
    UI_Sounds* uiSounds = nullptr;

    void OpenAgeReward();
    void Claim();
    void NO();
    void CloseOpenGift();
    void OpenAgeRewardTutorial();
    void ClaimTutorial();
    void CloseOpenGiftTutorial();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool TutorialShown() const;
};

}  // namespace wumple
