// The bedroom's teddy: taps give a coin each, a few in a row, then it dances and starts again.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
class ClipPlayer;
}  // namespace wumple::platform

namespace wumple {

class CoinPool;

class TeddyPig : public platform::Component {
    WUMPLE_COMPONENT(TeddyPig)
public:
    int countCoin = 2;  // coins before its own dance
    int i = 0;          // coins given
    bool isTeddy = false, isCoin = false;
    platform::ClipPlayer* animation = nullptr;  // clips "TeddyPig" and "TeddyCoin3D"
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr kassa;
    float teddyAnimClip = 2, teddyCoinAnimClip = 0.8f;
    CoinPool* Coin3D = nullptr;

    void TeddyPick();

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence CoinSequence();
    platform::Sequence TeddySequence();
};

}  // namespace wumple
