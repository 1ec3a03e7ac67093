// An experience level-up: the ring round the experience badge spins up, then the reward panel
// shows the foods this level unlocks, and they appear in the food menu.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class UI_Sounds;
class ZB_Experience;
class AnalyticsEvents;

class NextExperience : public platform::Component {
    WUMPLE_COMPONENT(NextExperience)
public:
    float ringAnim = 0.6f;  // one turn of the ring's animation, seconds
    platform::GameObject* ringExpObj = nullptr;
    UI_Sounds* ui_sounds = nullptr;
    platform::Image* unlockedItem1 = nullptr;
    platform::Image* unlockedItem2 = nullptr;
    platform::GameObject* GetExpReward = nullptr;
    ZB_Experience* zb_experience = nullptr;
    AnalyticsEvents* analyticsEvents = nullptr;
    platform::SpritePtr image1_2exp, image2_2exp, image1_3exp;
    platform::GameObject* foodMenuObj1_2 = nullptr;
    platform::GameObject* foodMenuObj2_2 = nullptr;
    platform::GameObject* foodMenuObj1_3 = nullptr;

    void NextExpLevel();
    void Claim();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence NextExpLevelCorut();
};

}  // namespace wumple
