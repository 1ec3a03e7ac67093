// The ground of the gift-catching game: what lands on it leaves a splat or a puff and is gone;
// a bomb goes off. A missed food costs nothing.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class APG_MoveInstantObjs;

class APG_Ground : public platform::Component {
    WUMPLE_COMPONENT(APG_Ground)
public:
    platform::AudioSource* audioSource = nullptr;
    float destroyTimeKlaksa = 3;     // seconds a food's splat stays
    float offsetPartInGroundY = 0.1f;  // a landing effect's height over the ground

    void OnCollisionEnter(const platform::Collision& c) override;
    void Reflect(platform::Reflector& r) override;

private:
    void Splat(const APG_MoveInstantObjs& drop, platform::Vec3 at, float seconds);
    // Moves the drop's effect to the ground, plays it and lets it fade; the drop goes.
    void Land(platform::GameObject& drop, APG_MoveInstantObjs* fall, float raise, float effectSeconds);
};

}  // namespace wumple
