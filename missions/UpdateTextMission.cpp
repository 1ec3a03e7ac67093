/*
 * Keeps the mission line in the main view up to date. Update asks the manager for the current
 * mission, hides the box if there is none, and otherwise writes the line from LineOf. LineOf takes
 * the first open goal in MissionGoal order, so the text moves on as goals are met.
 */
#include "missions/UpdateTextMission.h"

#include "missions/ManagerMissions.h"
#include "missions/MissionCoin.h"
#include "missions/MissoinMain.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace wumple {

std::string UpdateTextMission::LineOf(const MissoinMain& m, const ManagerMissions& manager) {
    const std::string head = "Mission " + std::to_string(m.numberMission);
    for (int k = 0; k < kMissionGoals; ++k) {
        const auto g = static_cast<MissionGoal>(k);
        if (m.Done(g) || m.Target(g) <= 0) continue;
        const int progress = g == MissionGoal::Money ? (manager.missionCoin ? manager.missionCoin->earnedMoney : 0)
                                                     : manager.Count(g);
        return head + ". " + GoalLineText(g, progress, m.Target(g));
    }
    // Reached when each goal is done or has no target above zero; finishMission itself isn't
    // consulted.
    return head + " is finish!";
}

void UpdateTextMission::Update() {
    const MissoinMain* current = managerMissions ? managerMissions->CurrentMission() : nullptr;
    endAllMissions = current == nullptr;
    // Equal values mean the box is in the wrong state: active with no mission left, or hidden
    // while there is one. SetActive is thus called only on a change.
    if (hideMissionBox && hideMissionBox->activeSelf() == endAllMissions) hideMissionBox->SetActive(!endAllMissions);
    if (!current || !mainTextMission) return;
    std::string line = LineOf(*current, *managerMissions);
    if (line != mainTextMission->text) mainTextMission->text = std::move(line);
}

void UpdateTextMission::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("managerMissions", managerMissions);
    r.Field("mainTextMission", mainTextMission);
    r.Field("endAllMissions", endAllMissions);
    r.Field("hideMissionBox", hideMissionBox);
}

}  // namespace wumple
