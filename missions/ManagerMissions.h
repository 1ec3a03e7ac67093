// The mission chain: the progress counters the activities raise, the 24 missions in order, which
// one is current, and the advance once the current one is claimed.
#pragma once

#include <array>
#include <vector>

#include "missions/MissionGoals.h"
#include "platform/scene/Component.h"

namespace wumple {

class MissoinMain;
class MissionCoin;
class MissionFinish;
class ScoreCoinsMain;

class ManagerMissions : public platform::Component {
    WUMPLE_COMPONENT(ManagerMissions)
public:
    // By goal (the console knows them as eatCount, washCount...). moneyCount is no goal counter:
    // it mirrors the balance every frame and is only saved.
    std::array<int, kMissionGoals> counts{};
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    std::vector<MissoinMain*> missions;  // mission k at index k - 1
    int numberCurrentMission = 0;
    int numberFinishMission = 0;  // index of the mission being celebrated
    MissionCoin* missionCoin = nullptr;
    MissionFinish* missionFinish = nullptr;

    int& Count(MissionGoal g) { return counts[static_cast<std::size_t>(g)]; }
    int Count(MissionGoal g) const { return counts[static_cast<std::size_t>(g)]; }
    // An activity counts once toward its goal; the current mission is judged at once.
    void Raise(MissionGoal g);

    // Evaluates every current mission now.
    void CompaireMissoins();
    // Clears the counters a new mission starts from.
    void nullCounts();
    // The first current mission, or null (after the 24th).
    MissoinMain* CurrentMission() const;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
