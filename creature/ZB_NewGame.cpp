/*
 * Resets the mode in two independent steps, each with its own flag so that it runs a single time.
 * Values go straight into the other components' fields, and nothing here saves them.
 */
#include "creature/ZB_NewGame.h"

#include "creature/Levels.h"
#include "creature/ZB_AgeIcon.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_Experience.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "platform/scene/GameObject.h"
#include "rooms/FoodButton.h"

namespace wumple {

void ZB_NewGame::NewGame() {
    if (j) return;
    // Set before the pointers are tested, so a call made before they are wired still uses up the
    // one run.
    j = true;
    if (zb_scoreCoinsMain) zb_scoreCoinsMain->scoreMainInt = 100;
    if (zb_development) zb_development->development = 0;
    if (zb_experience) zb_experience->experience = 0;
    if (levels) {
        levels->level1 = true;
        levels->level2 = false;
        levels->level3 = false;
    }
    // Comes last, when the new level flags and zero development are already in place.
    if (zb_ageIcon) zb_ageIcon->UpdateTextNumber();
}

void ZB_NewGame::CountProduct() {
    if (a) return;
    a = true;
    if (!contentFoodButtons) return;
    // The stock is replaced, not added to: a slot holding 5 goes to 3.
    for (FoodButton* food : contentFoodButtons->GetComponentsInChildren<FoodButton>(true)) food->countProduct = 3;
}

void ZB_NewGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_scoreCoinsMain", zb_scoreCoinsMain);
    r.Field("contentFoodButtons", contentFoodButtons);
    r.Field("zb_development", zb_development);
    r.Field("zb_experience", zb_experience);
    r.Field("levels", levels);
    r.Field("zb_ageIcon", zb_ageIcon);
    r.Field("j", j);
    r.Field("a", a);
    r.Op("NewGame", this, &ZB_NewGame::NewGame);
    r.Op("CountProduct", this, &ZB_NewGame::CountProduct);
}

}  // namespace wumple
