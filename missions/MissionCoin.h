// The coin goal of the missions: how many coins were earned since the current mission began,
// kept under "earnedMoney". The goal itself joins it with the mission manager.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class MissionCoin : public platform::Component {
    WUMPLE_COMPONENT(MissionCoin)
public:
    static constexpr const char* kEarnedMoneyKey = "earnedMoney";

    int earnedMoney = 0;

    // Counts earned coins, held at the largest int rather than wrapping.
    void Add(int coins);
    void SavePrefs();
    // Keeps the current value when the key is absent; a count below 0 (a damaged save) loads as 0.
    void LoadPrefs();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
