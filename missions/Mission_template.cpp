/*
 * Draws one list entry from its mission's flags and, when tapped, passes its number to the shared
 * goals panel before opening it.
 */
#include "missions/Mission_template.h"

#include "missions/MissoinMain.h"
#include "missions/OpenMissions.h"
#include "missions/Task_Instantiate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace wumple {

namespace {

// Leaves an object alone when it already has the wanted state, so refreshing an unchanged entry
// makes no SetActive call.
void Show(platform::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void Mission_template::OpenMisCanvas() {
    if (!openMissions) return;
    // Neither call below takes a number, so it must be set first.
    openMissions->numberOpenMission = numberMission;
    openMissions->OpenMisCanv();
    if (task_Instantiate) task_Instantiate->InstatiateTasks();
}

void Mission_template::ShowState(const MissoinMain& m) {
    // A finished mission awaiting its claim is still current, so it does not count as done until
    // the manager moves on.
    const bool done = !m.currentMission && m.finishMission;
    Show(activeMission, m.currentMission || done);
    Show(noActiveMission, !m.currentMission && !done);
    if (done) {
        Show(galka, true);
        Show(textNumber, false);
    }
}

void Mission_template::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("activeMission", activeMission);
    r.Field("noActiveMission", noActiveMission);
    r.Field("galka", galka);
    r.Field("textNumber", textNumber);
    r.Field("textActive", textActive);
    r.Field("textNoActive", textNoActive);
    r.Field("numberMission", numberMission);
    r.Field("openMissions", openMissions);
    r.Field("task_Instantiate", task_Instantiate);
    r.Op("OpenMisCanvas", this, &Mission_template::OpenMisCanvas);
}

}  // namespace wumple
