// Experience paid with a flight of experience icons to the experience bar.
#pragma once

#include "creature/RewardPile.h"

namespace wumple {

class ZB_Experience;

class ZB_GetExperience : public RewardPile {
    WUMPLE_COMPONENT(ZB_GetExperience)
public:
    ZB_Experience* zb_experience = nullptr;

    void RewardExperience(int noCoin, int addExp) { Fly(noCoin, addExp); }
    void AddExpToScore(int countCoinScore) { Pay(countCoinScore); }

    void Reflect(platform::Reflector& r) override;

protected:
    int& Balance() override;
    void SaveBalance() override;
    platform::AudioClipPtr RewardClip() const override;
    float SoundDelay() const override { return 1.0f; }
};

}  // namespace wumple
