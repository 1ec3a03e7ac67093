/*
 * Keeps the balance in a public int that the store and the new game change directly. Update finds
 * such changes by comparing it with the number last shown.
 */
#include "creature/ZB_ScoreCoinsMain.h"

#include <algorithm>
#include <string>

#include "creature/StoredValue.h"
#include "platform/runtime/Services.h"
#include "platform/ui/Text.h"

namespace wumple {

void ZB_ScoreCoinsMain::LoadPrefs() {
    loaded_ = true;
    // A stored -5 becomes 0. The clamp applies only when the read succeeds.
    if (ReadStoredInt(*services().prefs, "MainScore", scoreMainInt)) scoreMainInt = std::max(0, scoreMainInt);
}

void ZB_ScoreCoinsMain::SavePrefs() {
    if (loaded_) services().prefs->SetInt("MainScore", scoreMainInt);
}

void ZB_ScoreCoinsMain::Update() {
    // shown_ starts at -1, so even a balance of 0 is written the first time.
    if (!scoreMainMenu || shown_ == scoreMainInt) return;
    scoreMainMenu->text = std::to_string(scoreMainInt);
    shown_ = scoreMainInt;
}

void ZB_ScoreCoinsMain::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("scoreMainInt", scoreMainInt);
    r.Field("scoreMainMenu", scoreMainMenu);
    r.Op("LoadPrefs", this, &ZB_ScoreCoinsMain::LoadPrefs);
    r.Op("SavePrefs", this, &ZB_ScoreCoinsMain::SavePrefs);
}

}  // namespace wumple
