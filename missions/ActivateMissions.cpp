/*
 * Turns the mission components and the mission line on from age 2 and off below it, checking again
 * each frame so the gate follows the age both ways. Start runs the same check.
 */
#include "missions/ActivateMissions.h"

#include "core/AgePlayer.h"
#include "missions/MissionsCanvas.h"
#include "missions/OpenMissions.h"
#include "missions/Task_Instantiate.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void ActivateMissions::Update() {
    // Without an age component the missions stay closed.
    const bool open = agePlayer && agePlayer->age >= 2;
    // The casts give three unrelated pointer types one common type for the list. Setters are
    // called just when the state differs, not each frame.
    for (platform::Component* c : {static_cast<platform::Component*>(task_Instantiate),
                                   static_cast<platform::Component*>(missionsCanvas),
                                   static_cast<platform::Component*>(openMissions)})
        if (c && c->enabled() != open) c->SetEnabled(open);
    if (missionObj && missionObj->activeSelf() != open) missionObj->SetActive(open);
}

void ActivateMissions::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("task_Instantiate", task_Instantiate);
    r.Field("missionsCanvas", missionsCanvas);
    r.Field("openMissions", openMissions);
    r.Field("missionObj", missionObj);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
