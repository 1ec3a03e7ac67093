// One creature level's reactions to a meal, 2.5 s after it: breaking wind, a burp, a "yuck" or a
// contented hum. Each ends the meal: the tutorial's feeding step, the end of eating, development.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class ParticleEffect;
}

namespace wumple {

class Levels;
class ZB_Sounds;
class ZB_Tutorial;
class ZB_Development;

class ZB_FoodReactions : public platform::Component {
    WUMPLE_COMPONENT(ZB_FoodReactions)
public:
    Levels* levels = nullptr;
    float pukAnim = 1, otrizhkaAnim = 1, BeAnim = 1;  // clip lengths, seconds
    platform::ParticleEffect* pukParticle = nullptr;
    platform::ParticleEffect* beParticle = nullptr;
    ZB_Sounds* zb_sounds = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    ZB_Development* zb_development = nullptr;

    void Puk();
    void Otrizhka();
    void Be();
    void Mmm();
    void PukEffect();
    void BeEffectStart();
    // The end of a meal: the tutorial's feeding step, eating over, development.
    void MealEnd();

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence ReactionCorut(const char* pose, float length);
};

}  // namespace wumple
