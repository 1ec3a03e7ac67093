// The coin wallet of the main scene: the balance under "MainScore", the menu bar's counter, the
// pay-out of coins won in the mini-games, and the one spending rule every spender follows.
#pragma once

#include "core/SavesOnLeave.h"
#include "platform/ui/Text.h"

namespace wumple {

class MissionCoin;
class UI_Sounds;
class GameSound;

class ScoreCoinsMain : public SavesOnLeave {
    WUMPLE_COMPONENT(ScoreCoinsMain)
public:
    static constexpr const char* kScoreKey = "MainScore";
    // The mini-games whose winnings wait to be paid, in pay-out order: flag key, score key.
    struct Payout {
        const char* flagKey;
        const char* scoreKey;
    };
    static constexpr Payout kPayouts[] = {
        {"APG_isFinishGame", "APG_Score"},
        {"HP_isFinishGame", "HP_Score"},
        {"CP_isFinishGame", "CP_Score"},
    };

    platform::Text* scoreMainMenu = nullptr;
    int scoreMainInt = 0;
    MissionCoin* missionCoin = nullptr;

    void SavePrefsScore();
    // Restores the balance and pays out finished mini-games; done once as the scene starts.
    void LoadPrefsScore();

    // The spending rule: too few coins spend nothing and play the bank's cancel sound; otherwise
    // (a balance equal to the price is enough) the price goes and the cash register rings.
    bool TrySpend(int price, UI_Sounds* sounds);
    bool TrySpend(int price, GameSound* sounds);
    // Earning: the balance grows, held at the largest int rather than wrapping; sources that
    // count toward the mission's coin goal pass true.
    void Earn(int amount, bool countsAsEarned);

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool Spend(int price);

protected:
    void SaveForLeave() override { SavePrefsScore(); }
    void LoadKeys() override { LoadPrefsScore(); }
};

}  // namespace wumple
