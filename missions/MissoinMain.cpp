/*
 * Keeps one mission's progress: goals become done through the manager's counters or the
 * bought-furniture check, and the mission finishes once all of them are done. Loading fills the
 * texts and pictures, reads the saved flags, then runs a first UpdateMission. After that, Update
 * runs CheckBought before UpdateMission, so a purchase can finish the current mission in the same
 * frame. The done flags are not written to prefs here.
 */
#include "missions/MissoinMain.h"

#include "missions/CheckBoughtProducts.h"
#include "missions/ManagerMissions.h"
#include "missions/MissionSprites.h"
#include "missions/Missions.h"
#include "pet/ReflectHelpers.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"

namespace wumple {

// A goal with target 0 is met as soon as its counter is 0 or more, so goals the mission doesn't
// ask for don't hold up the finish. With target 2, a counter of 1 leaves the goal open and 2 meets
// it. Flags are only raised here, so a counter that drops later doesn't reopen a goal.
void MissoinMain::UpdateMission() {
    if (currentMission && !finishMission && managerMissions)
        for (int g = 0; g < kMissionGoals; ++g) {
            const auto goal = static_cast<MissionGoal>(g);
            // Money isn't compared with a counter here; its done flag must be raised by other
            // means before the mission can finish.
            if (goal != MissionGoal::Money && managerMissions->Count(goal) >= Target(goal)) Done(goal) = true;
        }
    bool all = true;
    for (bool d : done) all = all && d;
    if (all) finishMission = true;
}

void MissoinMain::CheckBought() {
    if (!checkBoughtProducts) return;
    for (int g = 0; g < kMissionGoals; ++g)
        if (checkBoughtProducts->bought[static_cast<std::size_t>(g)]) done[static_cast<std::size_t>(g)] = true;
}

std::string MissoinMain::Key(std::string_view prefix, std::string_view suffix) const {
    return std::string(prefix) + std::to_string(numberMission) + std::string(suffix);
}

void MissoinMain::SavePrefs() {
    platform::PrefsStore* prefs = services().prefs;
    // Saving before the load would replace the stored flags with the starting ones.
    if (!prefs || !keysLoaded()) return;
    prefs->SetInt(Key("mission"), currentMission ? 1 : 0);
    prefs->SetInt(Key("mission", "finish"), finishMission ? 1 : 0);
}

void MissoinMain::LoadPrefs() {
    MarkLoaded();
    platform::PrefsStore* prefs = services().prefs;
    if (!prefs) return;
    // SavePrefs writes both keys together, so this one stands for the pair; without it the flags
    // stay as the scene set them.
    if (prefs->HasKey(Key("mission"))) {
        currentMission = prefs->GetInt(Key("mission")) == 1;
        // Only 1 and 0 say anything; another value leaves the flag as the scene set it.
        const int finish = prefs->GetInt(Key("mission", "finish"));
        if (finish == 1) finishMission = true;
        if (finish == 0) finishMission = false;
    }
    const std::string fix = Key("fixCoins");
    // Outside the block above because MissionsPrefs writes this key, separately from the other
    // two. A missing key counts as 0.
    if (!prefs->HasKey(fix) || prefs->GetInt(fix) == 0) fixCoins = false;
    else if (prefs->GetInt(fix) == 1) fixCoins = true;
}

// Changes memory only; the store keeps the old values until the next saves.
void MissoinMain::ResetBoolsEndGame() {
    currentMission = numberMission == 1;
    finishMission = false;
    fixCoins = false;
}

void MissoinMain::LoadKeys() {
    for (int g = 0; g < kMissionGoals; ++g) {
        const auto i = static_cast<std::size_t>(g);
        // The goal table's text replaces whatever the scene put here, while the pictures stay as
        // they are without missionSprites.
        texts[i] = std::string(MissionGoals()[i].text);
        if (missionSprites) sprites[i] = missionSprites->sprites[i];
    }
    LoadPrefs();
    // Needs the loaded currentMission and finishMission, so it has to follow LoadPrefs.
    UpdateMission();
}

void MissoinMain::Start() { EnsureLoaded(); }

void MissoinMain::Update() {
    CheckBought();
    if (currentMission) UpdateMission();
}

void MissoinMain::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    // The fields are listed in their own order, so the array index comes from the goal and not
    // from the loop's position.
    for (MissionGoal g : MissionGoalFieldOrder()) {
        const auto i = static_cast<std::size_t>(g);
        const MissionGoalInfo& info = MissionGoals()[i];
        r.Field(info.target, targets[i]);
        r.Field(info.textField, texts[i]);
        r.Field(info.done, done[i]);
        ReflectAsset(r, info.sprite, sprites[i]);
    }
    r.Field("numberMission", numberMission);
    r.Field("currentMission", currentMission);
    r.Field("finishMission", finishMission);
    r.Field("rewardCoins", rewardCoins);
    r.Field("rewardedMission", rewardedMission);
    r.Field("fixCoins", fixCoins);
    r.Field("managerMissions", managerMissions);
    r.Field("missionSprites", missionSprites);
    r.Field("checkBoughtProducts", checkBoughtProducts);
    r.Op("UpdateMission", this, &MissoinMain::UpdateMission);
    r.Op("CheckBought", this, &MissoinMain::CheckBought);
    r.Op("SavePrefs", this, &MissoinMain::SavePrefs);
    r.Op("LoadPrefs", this, &MissoinMain::LoadPrefs);
    r.Op("ResetBoolsEndGame", this, &MissoinMain::ResetBoolsEndGame);
}

// AddComponent needs its type at compile time, so the switch turns the number into one: 3 adds a
// Mission3. A number outside 1 to 24 adds nothing and returns null.
MissoinMain* AddMission(platform::GameObject* o, int number) {
    MissoinMain* m = nullptr;
    switch (number) {
#define WUMPLE_ADD(N) \
    case N: m = o->AddComponent<Mission##N>(); break;
        WUMPLE_ADD(1) WUMPLE_ADD(2) WUMPLE_ADD(3) WUMPLE_ADD(4) WUMPLE_ADD(5) WUMPLE_ADD(6) WUMPLE_ADD(7) WUMPLE_ADD(8)
        WUMPLE_ADD(9) WUMPLE_ADD(10) WUMPLE_ADD(11) WUMPLE_ADD(12) WUMPLE_ADD(13) WUMPLE_ADD(14) WUMPLE_ADD(15)
        WUMPLE_ADD(16) WUMPLE_ADD(17) WUMPLE_ADD(18) WUMPLE_ADD(19) WUMPLE_ADD(20) WUMPLE_ADD(21) WUMPLE_ADD(22)
        WUMPLE_ADD(23) WUMPLE_ADD(24)
#undef WUMPLE_ADD
        default: return nullptr;
    }
    // Must be set before the mission loads, because its prefs keys are built from this number.
    m->numberMission = number;
    return m;
}

}  // namespace wumple
