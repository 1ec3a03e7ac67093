// A dropped object of the gift-catching game, falling at its own speed until it is caught or
// lands. Its tag says what it is: "FoodAPG", "Bomb", "Heart" or "Clock".
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class ParticleEffect;
}

namespace wumple {

class APG_MoveInstantObjs : public platform::Component {
    WUMPLE_COMPONENT(APG_MoveInstantObjs)
public:
    float speed = 2;  // units per second
    platform::AudioClipPtr audioClip;        // heard as it hits the ground
    platform::GameObject* klaksa = nullptr;  // the splat it leaves there (a template)
    platform::ParticleEffect* effect = nullptr;  // its landing effect, among its children

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
