// The coin goal of the missions: how many coins were earned since the current mission began,
// kept under "earnedMoney", and the balance and target recorded when a mission's coin goal starts.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ManagerMissions;

class MissionCoin : public platform::Component {
    WUMPLE_COMPONENT(MissionCoin)
public:
    static constexpr const char* kEarnedMoneyKey = "earnedMoney";
    static constexpr const char* kMoneyStartKey = "moneyStart";
    static constexpr const char* kNeedMoneyKey = "needMoney";

    ManagerMissions* managerMissions = nullptr;
    int moneyStart = 0;  // the balance when the coin goal began
    int needMoney = 0;   // moneyStart plus the target
    int earnedMoney = 0;

    // Counts earned coins, held at the largest int rather than wrapping.
    void Add(int coins);
    void SavePrefs();
    // Keeps the current value when the key is absent; a count below 0 (a damaged save) loads as 0.
    void LoadPrefs();

    // Each current mission whose coin goal is open: the goal's start recorded once, and the goal
    // met once enough coins are earned (or at once when it asks for none).
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
