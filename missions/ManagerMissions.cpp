/*
 * Drives the chain of missions: activities raise counters, the current mission is judged against
 * them, and a per-frame pass hands the turn on. A finished mission stays current while its
 * celebration is requested; once MissionFinish marks it rewarded, the next pass ends it, starts
 * its successor and clears the counters. The flags on the missions themselves carry this state
 * between the classes.
 */
#include "missions/ManagerMissions.h"

#include "core/DevKeys.h"
#include "missions/MissionCoin.h"
#include "missions/MissionFinish.h"
#include "missions/MissoinMain.h"
#include "platform/math/Math.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

namespace {

// What a claimed mission leaves behind for the next one; the furniture and balance counters stay.
constexpr MissionGoal kClearedAtAdvance[] = {MissionGoal::Eat,    MissionGoal::Wash,      MissionGoal::Toilet,
                                             MissionGoal::Donut,  MissionGoal::Burger,    MissionGoal::Pizza,
                                             MissionGoal::Raspberry, MissionGoal::Hp,     MissionGoal::Apg,
                                             MissionGoal::Cp};

}  // namespace

void ManagerMissions::Raise(MissionGoal g) {
    // Saturating, so a counter at the largest int stays there instead of wrapping to a negative.
    Count(g) = platform::SaturatingAdd(Count(g), 1);
    CompaireMissoins();
}

void ManagerMissions::CompaireMissoins() {
    for (MissoinMain* m : missions)
        if (m && m->currentMission) m->UpdateMission();
}

void ManagerMissions::nullCounts() {
    for (MissionGoal g : kClearedAtAdvance) Count(g) = 0;
}

MissoinMain* ManagerMissions::CurrentMission() const {
    for (MissoinMain* m : missions)
        if (m && m->currentMission) return m;
    return nullptr;
}

void ManagerMissions::Update() {
    if (DevKeyPressed(*this, "F2"))
        for (MissoinMain* m : missions)
            if (m) m->ResetBoolsEndGame();
    for (std::size_t k = 0; k < missions.size(); ++k) {
        MissoinMain* m = missions[k];
        if (!m || !m->currentMission) continue;
        // This holds on every frame until the claim, not just once; FinishMissSalut ignores the
        // repeats while its celebration is pending.
        if (m->finishMission && !m->rewardedMission) {
            numberFinishMission = m->numberMission - 1;
            if (missionFinish) missionFinish->FinishMissSalut();
        }
        if (m->finishMission && m->rewardedMission) {
            if (missionCoin) missionCoin->earnedMoney = 0;
            m->currentMission = false;
            // Mission 3 has index 2, so next is 3, the index of mission 4; the loop reaches it in
            // this same pass and numberCurrentMission becomes 4. An index of -1 would wrap to next
            // = 0, hence the sign check below. After the last mission next equals the size and
            // nothing starts.
            const std::size_t next = static_cast<std::size_t>(numberFinishMission) + 1;
            if (numberFinishMission >= 0 && next < missions.size() && missions[next]) missions[next]->currentMission = true;
            nullCounts();
        }
        numberCurrentMission = m->numberMission;
    }
    if (scoreCoinsMain) Count(MissionGoal::Money) = scoreCoinsMain->scoreMainInt;
}

void ManagerMissions::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    for (std::size_t g = 0; g < counts.size(); ++g) r.Field(MissionGoals()[g].target, counts[g]);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("missions", missions);
    r.Field("numberCurrentMission", numberCurrentMission);
    r.Field("numberFinishMission", numberFinishMission);
    r.Field("missionCoin", missionCoin);
    r.Field("missionFinish", missionFinish);
    r.Op("CompaireMissoins", this, &ManagerMissions::CompaireMissoins);
    r.Op("nullCounts", this, &ManagerMissions::nullCounts);
}

}  // namespace wumple
