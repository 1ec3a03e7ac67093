// The kitchen's fly-catching plant: taps make it snap up a coin a few times, then let its fly
// out; the fly buzzes round and is eaten, and the plant pays again.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}  // namespace wumple::platform

namespace wumple {

class CoinPool;

class PlantMuha : public platform::Component {
    WUMPLE_COMPONENT(PlantMuha)
public:
    static constexpr float kCoinGate = 0.5f;  // seconds a coin snap holds off the next tap

    platform::Animator* animator = nullptr;  // states "Muha_coin" and "Muha_attack_2"
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr eatAudio, plantPickSound;
    platform::GameObject* muhaFlyObj = nullptr;
    int i = 0;          // coin snaps in this series
    int coinCount = 2;  // a series is coinCount + 1 snaps, then the fly
    bool isFly = false;
    bool isCoin = false;
    CoinPool* coin3D = nullptr;

    void MuhaPick();
    void CoinUp();          // from the coin snap's animation
    void PlantAttack();     // the fly is caught
    void FlyGone();         // the fly has been eaten

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence CoinSequence();
};

}  // namespace wumple
