// The jumping game's effects: a donut eaten, the fly swatted, the ring of the arriving coins.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class CP_GameSound : public platform::Component {
    WUMPLE_COMPONENT(CP_GameSound)
public:
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr eatAudio;
    platform::AudioClipPtr eatMuha;
    platform::AudioClipPtr coin_Dzin;

    void EatAudio() { PlayOneShot(eatAudio); }
    void EatMuha() { PlayOneShot(eatMuha); }
    void CoinDzin() { PlayOneShot(coin_Dzin); }

    void Reflect(platform::Reflector& r) override;

private:
    void PlayOneShot(const platform::AudioClipPtr& clip);
};

}  // namespace wumple
