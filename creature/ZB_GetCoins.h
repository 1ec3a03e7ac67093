// Coins paid with a flight of coin icons to the coin counter.
#pragma once

#include "creature/RewardPile.h"

namespace wumple {

class ZB_ScoreCoinsMain;

class ZB_GetCoins : public RewardPile {
    WUMPLE_COMPONENT(ZB_GetCoins)
public:
    ZB_ScoreCoinsMain* zb_scoreCoinMain = nullptr;

    void RewardPileOfCoin(int noCoin, int addCoin) { Fly(noCoin, addCoin); }
    void AddCoinToScore(int countCoinScore) { Pay(countCoinScore); }

    void Reflect(platform::Reflector& r) override;

protected:
    int& Balance() override;
    void SaveBalance() override;
    platform::AudioClipPtr RewardClip() const override;
    float SoundDelay() const override { return 0.7f; }
};

}  // namespace wumple
