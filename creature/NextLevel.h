// The creature's level-up: when development fills the bar at level 1 or 2, the level icon
// glows, fireworks go off, the new-level panel opens on the next creature, and closing it
// brings the level-up reward.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ClipPlayer;
class Button;
class ParticleEffect;
}

namespace wumple {

class UI_Sounds;
class Levels;
class ZB_GetReward;
class ZB_Development;
class AnalyticsEvents;

class NextLevel : public platform::Component {
    WUMPLE_COMPONENT(NextLevel)
public:
    platform::Animator* animator = nullptr;  // the level icon's controller
    float ageAnimation = 1.5f;               // its "NextLevel" clip, seconds
    platform::ParticleEffect* salutNextLevel = nullptr;
    platform::GameObject* ageRing = nullptr;
    UI_Sounds* ui_sounds = nullptr;
    bool isLoading = false;
    platform::GameObject* OpenAgeNextLevel = nullptr;  // the new-level panel (its own controller)
    Levels* levels = nullptr;
    bool isNeedReward = false;
    ZB_GetReward* zb_getReward = nullptr;
    ZB_Development* zb_development = nullptr;
    bool a = false, b = false;  // this scene's level-ups from 1 and from 2
    platform::Button* ageButton = nullptr;
    platform::ClipPlayer* animationRing = nullptr;
    AnalyticsEvents* analyticsEvents = nullptr;

    void NextLevelVoid();
    void CloseOpenAgeNextLevel();
    void AgeOpenMoveToilet();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence NextLevelCorut();
    void AgeOpen();
    void SetPanelBool(const char* name);
};

}  // namespace wumple
