// Hearts that a model's animation sends up, unless the pet is crying from hunger.
#pragma once

#include "platform/render/ParticleEffect.h"
#include "platform/scene/Component.h"

namespace wumple {

class Wumple;

class HappyEffectHeart : public platform::Component {
    WUMPLE_COMPONENT(HappyEffectHeart)
public:
    platform::ParticleEffect* heartEffect = nullptr;
    Wumple* wumple = nullptr;
    bool isCry = false;

    // Called from the model's animation: the hearts come `time` seconds later.
    void PlayHeartEffect(float time);
    platform::Sequence PlayHeartEffectSequence(float time);

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
