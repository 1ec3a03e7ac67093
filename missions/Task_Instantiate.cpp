/*
 * Rebuilds the detail panel for the mission number held by openMissions. Old rows are removed, the
 * number becomes a list index, and each goal with a target above zero gets a row. Progress comes
 * from the manager's counters or, for money, from missionCoin. The rows are a snapshot: later
 * progress shows only after another call.
 */
#include "missions/Task_Instantiate.h"

#include <string>

#include "missions/ManagerMissions.h"
#include "missions/MissionCoin.h"
#include "missions/MissoinMain.h"
#include "missions/OpenMissions.h"
#include "missions/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wumple {

void Task_Instantiate::InstatiateTasks() {
    if (taskContent) {
        // Rows of an earlier build go at the end of the frame; the new ones are placed by number.
        for (const auto& row : taskContent->children())
            if (!row->isTemplate()) scene().Destroy(row.get());
    }
    if (!openMissions || !managerMissions) return;
    // Numbers start at 1; one below that (a console's INT_MIN too) opens no mission.
    numberOpenMission = openMissions->numberOpenMission > 0 ? openMissions->numberOpenMission - 1 : -1;
    if (missionText) missionText->text = "Mission " + std::to_string(openMissions->numberOpenMission);
    // Mission 3 is index 2. A number outside the list leaves the panel with its title and no rows,
    // as the old ones are already on their way out.
    if (numberOpenMission < 0 || numberOpenMission >= static_cast<int>(managerMissions->missions.size())) return;
    const MissoinMain* m = managerMissions->missions[static_cast<std::size_t>(numberOpenMission)];
    if (!m) return;
    // Counts the rows made, not the goals passed, so skipped goals leave no gap. If only goals 0
    // and 4 have targets, goal 4 gets i = 1: it sits one rowStep down and is named Task2.
    i = 0;
    const int earned = missionCoin ? missionCoin->earnedMoney : 0;
    for (int k = 0; k < kMissionGoals && taskTemplate && taskContent; ++k) {
        const auto g = static_cast<MissionGoal>(k);
        const int target = m->Target(g);
        if (target <= 0) continue;
        platform::GameObject* o = scene().Instantiate(*taskTemplate, taskContent);
        o->SetName("Task" + std::to_string(i + 1));
        if (auto* rt = o->GetComponent<platform::RectTransform>()) rt->anchoredPosition = {0, -float(i) * rowStep};
        o->SetActive(true);
        // Raised after the placing, which counts from 0, and before the row's number, which counts
        // from 1. A copy without a Task component still uses up its place.
        ++i;
        auto* row = o->GetComponent<Task>();
        if (!row) continue;
        const bool finished = m->finishMission;
        const bool counted = GoalInfo(g).kind == GoalKind::Counted || GoalInfo(g).kind == GoalKind::Coins;
        // A finished mission shows counted and coin goals as exactly full, though their progress
        // may have moved on. With target 5 and counter 8, a finished mission passes 5 and an open
        // one passes 8.
        const int progress = finished && counted ? target : g == MissionGoal::Money ? earned : managerMissions->Count(g);
        const std::string text = GoalRowText(g, progress, target);
        // Both looks get the same text and picture, so only their visibility tells them apart.
        if (row->noDoneText) row->noDoneText->text = text;
        if (row->DoneText) row->DoneText->text = text;
        if (row->taskNumber) row->taskNumber->text = std::to_string(i);
        const platform::SpritePtr& sprite = m->sprites[static_cast<std::size_t>(k)];
        if (row->imageTaskDone) row->imageTaskDone->sprite = sprite;
        if (row->imageTaskNoDone) row->imageTaskNoDone->sprite = sprite;
        // finishMission can come from the save while the done flags don't, so a finished mission
        // shows each row as met.
        const bool met = finished || m->Done(g);
        if (row->DoneTaskObj) row->DoneTaskObj->SetActive(met);
        if (row->NoDoneTaskObj) row->NoDoneTaskObj->SetActive(!met);
    }
    if (completeObj) completeObj->SetActive(m->finishMission);
}

void Task_Instantiate::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("missionText", missionText);
    r.Field("taskTemplate", taskTemplate);
    r.Field("taskContent", taskContent);
    r.Field("managerMissions", managerMissions);
    r.Field("openMissions", openMissions);
    r.Field("numberOpenMission", numberOpenMission);
    r.Field("i", i);
    r.Field("completeObj", completeObj);
    r.Field("missionCoin", missionCoin);
    r.Op("InstatiateTasks", this, &Task_Instantiate::InstatiateTasks);
}

}  // namespace wumple
