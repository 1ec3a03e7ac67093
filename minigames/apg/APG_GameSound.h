// The gift-catching game's effects source and the ring of the arriving coins.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class APG_GameSound : public platform::Component {
    WUMPLE_COMPONENT(APG_GameSound)
public:
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr coin_Dzin;

    void PlayOneShot(const platform::AudioClipPtr& clip);
    void CoinDzin() { PlayOneShot(coin_Dzin); }

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
