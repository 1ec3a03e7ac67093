/*
 * Fills in the coin side of RewardPile, which supplies Fly and Pay: which number is the balance,
 * how it is saved and which clip is played.
 */
#include "creature/ZB_GetCoins.h"

#include "creature/ZB_ScoreCoinsMain.h"
#include "pet/UI_Sounds.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"

namespace wumple {

// Returned by reference, so a change made through it lands in the counter itself. zb_scoreCoinMain
// must be set.
int& ZB_GetCoins::Balance() { return zb_scoreCoinMain->scoreMainInt; }

void ZB_GetCoins::SaveBalance() {
    zb_scoreCoinMain->SavePrefs();
    services().prefs->Save();
}

platform::AudioClipPtr ZB_GetCoins::RewardClip() const { return ui_sounds ? ui_sounds->addCoin : nullptr; }

void ZB_GetCoins::Reflect(platform::Reflector& r) {
    ReflectPile(r, "PileOfCoinParent", "coinImage");
    r.Field("zb_scoreCoinMain", zb_scoreCoinMain);
    r.Op("RewardPileOfCoin", this, &ZB_GetCoins::RewardPileOfCoin);
    r.Op("AddCoinToScore", this, &ZB_GetCoins::AddCoinToScore);
}

}  // namespace wumple
