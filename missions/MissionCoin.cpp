#include "missions/MissionCoin.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"

namespace wumple {

void MissionCoin::SavePrefs() {
    if (platform::PrefsStore* prefs = services().prefs) prefs->SetInt(kEarnedMoneyKey, earnedMoney);
}

void MissionCoin::LoadPrefs() {
    platform::PrefsStore* prefs = services().prefs;
    if (prefs && prefs->HasKey(kEarnedMoneyKey)) earnedMoney = prefs->GetInt(kEarnedMoneyKey);
}

void MissionCoin::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("earnedMoney", earnedMoney);
    r.Op("SavePrefs", this, &MissionCoin::SavePrefs);
    r.Op("LoadPrefs", this, &MissionCoin::LoadPrefs);
}

}  // namespace wumple
