/*
 * Puts the pet's stage, both egg tap counts and the missions back to their starting values in
 * memory. ResetGame ends by running ResetMissions, which is also registered as an op of its own. A
 * reference that is not set skips only its own part.
 */
#include "core/ResetEndGame.h"

#include "core/AgePlayer.h"
#include "core/Stage01.h"
#include "missions/ManagerMissions.h"
#include "missions/MissoinMain.h"

namespace wumple {

void ResetEndGame::ResetGame() {
    if (agePlayer) {
        agePlayer->age = 0;
        agePlayer->ShowOnlyModel(0);
        agePlayer->ageFloat = 0;
    }
    // 5 is the count a new Stage01 starts with.
    for (Stage01* egg : {Stage01_0, Stage01_1})
        if (egg) egg->PickCount = 5;
    ResetMissions();
}

void ResetEndGame::ResetMissions() {
    if (!managerMissions) return;
    managerMissions->nullCounts();
    for (MissoinMain* m : managerMissions->missions)
        if (m) m->ResetBoolsEndGame();
}

void ResetEndGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePlayer", agePlayer);
    r.Field("Stage01_0", Stage01_0);
    r.Field("Stage01_1", Stage01_1);
    r.Field("managerMissions", managerMissions);
    r.Op("ResetGame", this, &ResetEndGame::ResetGame);
    r.Op("ResetMissions", this, &ResetEndGame::ResetMissions);
}

}  // namespace wumple
