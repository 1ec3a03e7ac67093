// The plant's fly: shown, it buzzes a loop round the plant and is snapped up; its animation's
// moments are these operations.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}  // namespace wumple::platform

namespace wumple {

class PlantMuha;

class MuhaFly : public platform::Component {
    WUMPLE_COMPONENT(MuhaFly)
public:
    platform::AudioSource* audioSource = nullptr;  // the buzz, looping
    PlantMuha* plantMuha = nullptr;
    platform::Animator* animator = nullptr;  // state "MuhaFly": the loop, restarted at each showing

    void ZzzStartEvent();
    void ZzzEndEvent();
    void PlantAttackEvent();
    void DisableMuhaObj();

    void OnEnable() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
