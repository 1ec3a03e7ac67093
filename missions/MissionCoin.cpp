/*
 * Judges a mission's coin goal by coins earned rather than by the balance, so spending does not
 * undo progress. Add raises the counter, and the per-frame pass compares it with the target of
 * each current mission that has loaded its keys. The starting balance is recorded once per mission
 * and plays no part in that comparison.
 */
#include "missions/MissionCoin.h"

#include <algorithm>

#include "missions/ManagerMissions.h"
#include "missions/MissoinMain.h"
#include "platform/math/Math.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

void MissionCoin::Add(int coins) { earnedMoney = platform::SaturatingAdd(earnedMoney, coins); }

void MissionCoin::SavePrefs() {
    if (platform::PrefsStore* prefs = services().prefs) prefs->SetInt(kEarnedMoneyKey, earnedMoney);
}

void MissionCoin::LoadPrefs() {
    platform::PrefsStore* prefs = services().prefs;
    if (prefs && prefs->HasKey(kEarnedMoneyKey)) earnedMoney = std::max(0, prefs->GetInt(kEarnedMoneyKey));
}

void MissionCoin::Update() {
    if (!managerMissions) return;
    platform::PrefsStore* prefs = services().prefs;
    for (MissoinMain* m : managerMissions->missions) {
        // Written at once below: a mission that has not read its keys yet waits a frame.
        if (!m || !m->currentMission || m->Done(MissionGoal::Money) || !m->keysLoaded()) continue;
        const int target = m->Target(MissionGoal::Money);
        if (target > 0 && !m->fixCoins) {
            moneyStart = managerMissions->scoreCoinsMain ? managerMissions->scoreCoinsMain->scoreMainInt : 0;
            // With a balance of 120 and a target of 50 this records 170, yet the goal is met when
            // earnedMoney reaches 50.
            needMoney = platform::SaturatingAdd(moneyStart, target);
            m->fixCoins = true;
            if (prefs) {
                prefs->SetInt(kMoneyStartKey, moneyStart);
                prefs->SetInt(kNeedMoneyKey, needMoney);
                prefs->SetInt(m->Key("fixCoins"), 1);
            }
        }
        // A target of 0 passes at once, with no start recorded for it.
        if (target == 0 || earnedMoney >= target) m->Done(MissionGoal::Money) = true;
    }
}

void MissionCoin::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("managerMissions", managerMissions);
    r.Field("moneyStart", moneyStart);
    r.Field("needMoney", needMoney);
    r.Field("earnedMoney", earnedMoney);
    r.Op("SavePrefs", this, &MissionCoin::SavePrefs);
    r.Op("LoadPrefs", this, &MissionCoin::LoadPrefs);
}

}  // namespace wumple
