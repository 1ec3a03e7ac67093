// The tapping game's sounds: the pigs' voices (a grunt as one pops up, munching) on the pigs'
// source, the bang of a tapped bomb on the bombs' source, and the ring of arriving coins.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class HP_GameSound : public platform::Component {
    WUMPLE_COMPONENT(HP_GameSound)
public:
    platform::AudioSource* audio_sourse_player = nullptr;
    platform::AudioSource* audio_source_bomb = nullptr;
    platform::AudioClipPtr player_Eat;
    std::vector<platform::AudioClipPtr> player_Hru;  // grunts, one chosen at random
    platform::AudioClipPtr coin_Dzin;
    platform::AudioClipPtr bomb_pick;

    void PlayerEat();
    void PlayerHru();
    void CoinDzin();
    void BombPick();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
