// One attacker: stands or walks, flinches at each hit, and after enough hits falls and pays its
// coins and experience through the attack it belongs to.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}

namespace wumple {

class CM_Move;
class RotatePlayer;

class CameraMan : public platform::Component {
    WUMPLE_COMPONENT(CameraMan)
public:
    bool isIdle = true;
    platform::Animator* animator = nullptr;
    CM_Move* cm_move = nullptr;
    RotatePlayer* rotatePlayer = nullptr;
    int reactCount = 0;
    int needReactCount = 3;
    float reactAnim = 0.5f;  // the flinch's clip length, seconds
    bool a = false;          // flinching
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr udar;
    int coinAddCount = 5, expCount = 5;
    bool isDying = false;
    bool b = false;  // the reward was paid
    platform::GameObject* tilt = nullptr;  // the body that leans back at a hit and falls at the end

    void React();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence ReactCorut();
    void Walking(bool on);
    void Lean();
    float lean_ = 0;  // degrees the body leans back
};

}  // namespace wumple
