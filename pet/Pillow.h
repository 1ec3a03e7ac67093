// A bedroom pillow that gives a few coins when tapped, then refuses until it has rested.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
class ClipPlayer;
}

namespace wumple {

class Coin3D;

class Pillow : public platform::Component {
    WUMPLE_COMPONENT(Pillow)
public:
    int countCoin = 3;      // coins given before it refuses
    float waitTime = 60;    // seconds of rest before it gives coins again
    int i = 0;              // coins given
    bool isTimer = false;   // resting
    float timer = 0;
    bool isCoin = false;    // the coin animation runs
    bool isCancel = false;  // the refusal runs
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr pillowSound, pillowCancelSound;
    float pillowCoin3D = 0.8f;  // length of the coin clip, seconds
    float pillowCancel = 0.6f;  // length of the refusal clip, seconds
    platform::ClipPlayer* animation = nullptr;  // the clips named after the pillow
    ::wumple::Coin3D* Coin3D = nullptr;

    void PickPillow();

    // The clips this pillow plays, chosen by its object's name ("Pillow1", "Pillow_2"...).
    std::string CoinClip() const;
    std::string CancelClip() const;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence CoinSequence();
    platform::Sequence CancelSequence();
    int Number() const;
};

}  // namespace wumple
