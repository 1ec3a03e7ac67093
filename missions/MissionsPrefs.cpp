/*
 * Moves the mission counters, the two coin numbers and the missions' fixCoins flags between memory
 * and the prefs store. Loading marks the keys as loaded, and saving does nothing before that, so
 * unloaded starting values can't overwrite a stored save. Each fixCoins flag is written here but
 * read back by the mission itself.
 */
#include "missions/MissionsPrefs.h"

#include "missions/ManagerMissions.h"
#include "missions/MissionCoin.h"
#include "missions/MissoinMain.h"
#include "platform/math/Math.h"

namespace wumple {

void MissionsPrefs::SavePrefs() {
    platform::PrefsStore* prefs = services().prefs;
    if (!prefs || !keysLoaded() || !managerMissions) return;
    for (std::size_t g = 0; g < managerMissions->counts.size(); ++g) {
        // counts and MissionGoals() share one index, so both must keep the same goal order.
        const MissionGoalInfo& info = MissionGoals()[g];
        if (!info.saveKey.empty()) prefs->SetInt(std::string(info.saveKey), managerMissions->counts[g]);
    }
    if (missionCoin) {
        prefs->SetInt(MissionCoin::kMoneyStartKey, missionCoin->moneyStart);
        prefs->SetInt(MissionCoin::kNeedMoneyKey, missionCoin->needMoney);
    }
    // A mission that hasn't loaded its own keys is left out, as its fixCoins may not yet hold the
    // stored value.
    for (MissoinMain* m : managerMissions->missions)
        if (m && m->keysLoaded()) prefs->SetInt(m->Key("fixCoins"), m->fixCoins ? 1 : 0);
}

void MissionsPrefs::LoadPrefs() {
    MarkLoaded();
    platform::PrefsStore* prefs = services().prefs;
    if (!prefs || !managerMissions) return;
    for (std::size_t g = 0; g < managerMissions->counts.size(); ++g) {
        const MissionGoalInfo& info = MissionGoals()[g];
        const std::string key(info.saveKey);
        if (key.empty() || !prefs->HasKey(key)) continue;
        int& count = managerMissions->counts[g];
        count = prefs->GetInt(key);
        // A win handed back by a mini-game counts once; it waits while the counter was never saved.
        const std::string handBack(info.handBackKey);
        if (handBack.empty() || !prefs->HasKey(handBack)) continue;
        // A saved 3 with 2 handed back gives 5; clearing the key below keeps the next load from
        // adding the same 2 again.
        count = platform::SaturatingAdd(count, prefs->GetInt(handBack));
        prefs->SetInt(handBack, 0);
    }
    if (missionCoin) {
        // Read without a key check, unlike needMoney, which keeps its present value when nothing
        // was saved.
        missionCoin->moneyStart = prefs->GetInt(MissionCoin::kMoneyStartKey);
        if (prefs->HasKey(MissionCoin::kNeedMoneyKey)) missionCoin->needMoney = prefs->GetInt(MissionCoin::kNeedMoneyKey);
    }
}

void MissionsPrefs::LoadKeys() { LoadPrefs(); }

void MissionsPrefs::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("managerMissions", managerMissions);
    r.Field("missionCoin", missionCoin);
    r.Op("SavePrefs", this, &MissionsPrefs::SavePrefs);
    r.Op("LoadPrefs", this, &MissionsPrefs::LoadPrefs);
}

}  // namespace wumple
