/*
 * Shows the reward for a new level and pays it when claimed. GetAgeReward picks the amounts by the
 * level flag and opens the panel through Open; ClaimAgeReward picks them again, starts both
 * payments and hides the panel.
 */
#include "creature/ZB_GetReward.h"

#include <string>

#include "creature/Levels.h"
#include "creature/ZB_AgeIcon.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace wumple {

// The amounts are stored even when the panel or a text is not set.
void ZB_GetReward::Open(int coins, int exp) {
    coinAdd = coins;
    expAdd = exp;
    if (GetRewardObj) GetRewardObj->SetActive(true);
    if (coinText) coinText->text = std::to_string(coinAdd);
    if (expText) expText->text = std::to_string(expAdd);
}

void ZB_GetReward::GetAgeReward() {
    if (!levels) return;
    // Called the frame after the new-level panel closes, when the new level is already set.
    if (levels->level1) Open(levels->addCoinLev2, levels->addExpLev2);
    if (levels->level2) Open(levels->addCoinLev3, levels->addExpLev3);
}

void ZB_GetReward::ClaimAgeReward() {
    if (!levels) return;
    // The amounts are read afresh from levels, so a claim does not depend on GetAgeReward having
    // filled coinAdd and expAdd.
    if (levels->level1) {
        coinAdd = levels->addCoinLev2;
        expAdd = levels->addExpLev2;
    } else if (levels->level2) {
        coinAdd = levels->addCoinLev3;
        expAdd = levels->addExpLev3;
    } else {
        // With neither flag set there is no reward: nothing is paid and the panel is left as it
        // is.
        return;
    }
    // Coins and experience are paid independently, so a missing component skips only its own part.
    if (zb_getCoins) zb_getCoins->RewardPileOfCoin(7, coinAdd);
    if (zb_GetExperience) zb_GetExperience->RewardExperience(7, expAdd);
    if (GetRewardObj) GetRewardObj->SetActive(false);
    if (zb_AgeIcon) zb_AgeIcon->UpdateTextNumber();
}

void ZB_GetReward::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("GetRewardObj", GetRewardObj);
    r.Field("expText", expText);
    r.Field("coinText", coinText);
    r.Field("zb_getCoins", zb_getCoins);
    r.Field("zb_GetExperience", zb_GetExperience);
    r.Field("coinAdd", coinAdd);
    r.Field("expAdd", expAdd);
    r.Field("levels", levels);
    r.Field("zb_AgeIcon", zb_AgeIcon);
    r.Op("GetAgeReward", this, &ZB_GetReward::GetAgeReward);
    r.Op("ClaimAgeReward", this, &ZB_GetReward::ClaimAgeReward);
}

}  // namespace wumple
