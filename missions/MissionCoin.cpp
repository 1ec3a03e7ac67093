#include "missions/MissionCoin.h"

#include <algorithm>

#include "platform/math/Math.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"

namespace wumple {

void MissionCoin::Add(int coins) { earnedMoney = platform::SaturatingAdd(earnedMoney, coins); }

void MissionCoin::SavePrefs() {
    if (platform::PrefsStore* prefs = services().prefs) prefs->SetInt(kEarnedMoneyKey, earnedMoney);
}

void MissionCoin::LoadPrefs() {
    platform::PrefsStore* prefs = services().prefs;
    if (prefs && prefs->HasKey(kEarnedMoneyKey)) earnedMoney = std::max(0, prefs->GetInt(kEarnedMoneyKey));
}

void MissionCoin::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("earnedMoney", earnedMoney);
    r.Op("SavePrefs", this, &MissionCoin::SavePrefs);
    r.Op("LoadPrefs", this, &MissionCoin::LoadPrefs);
}

}  // namespace wumple
