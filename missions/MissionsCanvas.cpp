/*
 * Builds the mission list by copying a template entry for each mission the manager holds, laying
 * the copies out as a grid, and refreshes their looks from the missions' flags. Start fills
 * entriesList; later refreshes go through it and create nothing new.
 */
#include "missions/MissionsCanvas.h"

#include <string>

#include "missions/ManagerMissions.h"
#include "missions/Mission_template.h"
#include "missions/MissoinMain.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wumple {

void MissionsCanvas::OpenMissions() {
    // Refreshed before it is shown, because the entries do not follow the missions frame by frame.
    UpdateMissions();
    if (canvasMissions) canvasMissions->SetActive(true);
}

void MissionsCanvas::CloseMissions() {
    if (canvasMissions) canvasMissions->SetActive(false);
}

void MissionsCanvas::UpdateMissions() {
    if (!managerMissions) return;
    for (Mission_template* entry : entriesList) {
        // A null entry gets the size as its index, and a numberMission of 0 wraps to a huge one;
        // the bound check then skips both.
        const std::size_t k = entry ? static_cast<std::size_t>(entry->numberMission - 1) : managerMissions->missions.size();
        if (k < managerMissions->missions.size() && managerMissions->missions[k])
            entry->ShowState(*managerMissions->missions[k]);
    }
}

void MissionsCanvas::Start() {
    if (!missionTemplate || !content || !managerMissions) return;
    const int count = static_cast<int>(managerMissions->missions.size());
    // A perRow of 0 would divide by zero below, so anything under 1 counts as one column.
    const int row = perRow > 0 ? perRow : 1;
    for (int k = 1; k <= count; ++k) {
        platform::GameObject* o = scene().Instantiate(*missionTemplate, content);
        o->SetName("Mission" + std::to_string(k));
        // With four per row, k = 6 gives column 1 and row 1: one step right and, as y is negated,
        // one step down.
        if (auto* rt = o->GetComponent<platform::RectTransform>())
            rt->anchoredPosition = {float((k - 1) % row) * entryStep, -float((k - 1) / row) * entryStep};
        o->SetActive(true);
        auto* entry = o->GetComponent<Mission_template>();
        if (!entry) continue;
        // The copied button still calls the template's entry: each copy opens its own mission.
        if (auto* button = o->GetComponent<platform::Button>()) {
            button->onClick.RemoveAllListeners();
            // The pointer is captured by value, as entry goes out of scope with each turn of the
            // loop.
            button->onClick.AddListener([entry] { entry->OpenMisCanvas(); });
        }
        entry->numberMission = k;
        if (entry->textActive) entry->textActive->text = std::to_string(k);
        if (entry->textNoActive) entry->textNoActive->text = std::to_string(k);
        entriesList.push_back(entry);
    }
    UpdateMissions();
}

void MissionsCanvas::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("missionTemplate", missionTemplate);
    r.Field("content", content);
    r.Field("managerMissions", managerMissions);
    r.Field("entriesList", entriesList);
    r.Field("canvasMissions", canvasMissions);
    r.Op("OpenMissions", this, &MissionsCanvas::OpenMissions);
    r.Op("CloseMissions", this, &MissionsCanvas::CloseMissions);
    r.Op("UpdateMissions", this, &MissionsCanvas::UpdateMissions);
}

}  // namespace wumple
