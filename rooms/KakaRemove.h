// On each dropping: a tap cleans it up with a sound and the bathroom's reward coin.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class Coin3DKaka;

class KakaRemove : public platform::Component {
    WUMPLE_COMPONENT(KakaRemove)
public:
    platform::AudioClipPtr removeAudioClip;
    // Found among the dropping's parents when it is tapped.
    platform::AudioSource* audioSource = nullptr;
    ::wumple::Coin3DKaka* Coin3DKaka = nullptr;

    void KakaRemoveA();

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const platform::PointerEvent&) override { KakaRemoveA(); }
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
