// The tutorial's end: applause and three fireworks, then the reward panel; its claim pays the
// coins and experience and leaves the creature with needs to look after.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ParticleEffect;
class Text;
}

namespace wumple {

class UI_Sounds;
class ZB_GetCoins;
class ZB_GetExperience;
class ZB_Wumple;

class ZB_Tutorial_Finish : public platform::Component {
    WUMPLE_COMPONENT(ZB_Tutorial_Finish)
public:
    platform::ParticleEffect *salut1 = nullptr, *salut2 = nullptr, *salut3 = nullptr;
    UI_Sounds* ui_sounds = nullptr;
    platform::Animator* animator = nullptr;
    platform::GameObject* finishTutorialCanv = nullptr;
    int coinAdd = 50, expAdd = 10;
    platform::Text* coinText = nullptr;
    platform::Text* axpText = nullptr;
    ZB_GetCoins* zb_getCoins = nullptr;
    ZB_GetExperience* zb_GetExperience = nullptr;
    ZB_Wumple* zb_wumple = nullptr;

    void Finish();
    void OpenFinishCanv();
    void CLoseFinishCanv();
    void Claim();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence FinishCorut();
    void Salute(platform::ParticleEffect* fx);
};

}  // namespace wumple
