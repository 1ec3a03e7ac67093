// The bath's rubber duck: it squeaks at every tap and pays a coin a tap for a short series, then
// refuses until it has rested.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
class ClipPlayer;
}  // namespace wumple::platform

namespace wumple {

class CoinPool;

class Utka : public platform::Component {
    WUMPLE_COMPONENT(Utka)
public:
    static constexpr float kCancelDelay = 0.3f;

    platform::AudioSource* audioSource = nullptr;
    platform::ClipPlayer* clipPlayer = nullptr;  // clip "Squeak"
    platform::AudioClipPtr audioClip, cancel;
    CoinPool* coin3D = nullptr;
    int i = 0;          // coins given in this series
    int coinCount = 2;  // a series gives coinCount + 1 coins
    float timer = 0;
    float waitTime = 10;  // seconds of rest after a series
    bool isTimer = false;

    void PickUtka();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence CancelSequence();
};

}  // namespace wumple
