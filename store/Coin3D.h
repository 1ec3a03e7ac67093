// A coin that pops up from a room object and is counted into the wallet when its flight ends.
// Also a template that is copied where a coin should appear.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace wumple {

class ScoreCoinsMain;
class MissionCoin;

class Coin3D : public platform::Component {
    WUMPLE_COMPONENT(Coin3D)
public:
    platform::GameObject* coinObj = nullptr;  // shown while the coin flies up
    float coinAnimClip = 1.0f;                // length of the fly-up clip, seconds
    platform::Animator* coinMenuAnimator = nullptr;
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    MissionCoin* missionCoin = nullptr;
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr kassa;
    bool isPick = false;

    // Taps while this coin is still flying are dropped, not queued.
    void CoinUp();
    platform::Sequence CoinUpSequence();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
