// The toilet brush in its holder: it wriggles to be used while the creature is dirty, and
// scrubs along with the sponge.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}

namespace wumple {

class ZB_Wumple;

class Ershik : public platform::Component {
    WUMPLE_COMPONENT(Ershik)
public:
    static constexpr float kDirty = 40;

    platform::AudioSource* audioSource = nullptr;
    platform::Animator* animator = nullptr;
    ZB_Wumple* zb_wumple = nullptr;
    platform::GameObject* brush = nullptr;  // the part that wiggles and scrubs

    void ErshikStart();
    void ErshikStop();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    float t_ = 0;
};

}  // namespace wumple
