/*
 * Shows and hides the detail panel and keeps its mission number equal to the manager's current
 * mission. Update copies the number first and then, while a is false, has task_Instantiate build
 * the goal rows from it. Clearing a makes the next Update build them again.
 */
#include "missions/OpenMissions.h"

#include "missions/ManagerMissions.h"
#include "missions/Task_Instantiate.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialNeedMission.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void OpenMissions::OpenMisCanv() {
    if (OpenMissionCanvas) OpenMissionCanvas->SetActive(true);
    // The tutorial's mission step waits for a mission window once its button was pressed.
    if (tutorialWumple && !tutorialWumple->FINISH_tutoial && tutorialNeedMission) tutorialNeedMission->MissionWindowOpened();
}

void OpenMissions::CloseMisCanv() {
    if (OpenMissionCanvas) OpenMissionCanvas->SetActive(false);
}

void OpenMissions::Update() {
    // Overwritten on each Update, so a number set from elsewhere lasts only until then when a
    // manager is linked.
    if (managerMissions) numberOpenMission = managerMissions->numberCurrentMission;
    if (a) return;
    // Set even without task_Instantiate, so linking one later doesn't start a build by itself.
    a = true;
    if (task_Instantiate) task_Instantiate->InstatiateTasks();
}

void OpenMissions::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("numberOpenMission", numberOpenMission);
    r.Field("managerMissions", managerMissions);
    r.Field("OpenMissionCanvas", OpenMissionCanvas);
    r.Field("a", a);
    r.Field("tutorialWumple", tutorialWumple);
    r.Field("tutorialNeedMission", tutorialNeedMission);
    r.Field("task_Instantiate", task_Instantiate);
    r.Op("OpenMisCanv", this, &OpenMissions::OpenMisCanv);
    r.Op("CloseMisCanv", this, &OpenMissions::CloseMisCanv);
}

}  // namespace wumple
