#include "tutorial/TutorialPrefs.h"

#include "core/DevKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

namespace {

// Only a stored key changes the flag; a missing one leaves it as it is.
void LoadFlag(const platform::PrefsStore& prefs, const char* key, bool& flag) {
    if (prefs.HasKey(key)) flag = prefs.GetInt(key) == 1;
}

}  // namespace

void TutorialPrefs::LoadPrefs() {
    if (!tutorialWumple) return;
    const auto& prefs = *services().prefs;
    // Finished is the one flag that a missing key clears.
    tutorialWumple->FINISH_tutoial = prefs.HasKey("FINISH_tutoial") && prefs.GetInt("FINISH_tutoial") == 1;
    LoadFlag(prefs, "isNeedToKitchen", tutorialWumple->isNeedToKitchen);
}

void TutorialPrefs::SavePrefs() {
    if (!tutorialWumple) return;
    auto& prefs = *services().prefs;
    prefs.SetInt("FINISH_tutoial", tutorialWumple->FINISH_tutoial ? 1 : 0);
    prefs.SetInt("isNeedToKitchen", tutorialWumple->isNeedToKitchen ? 1 : 0);
}

void TutorialPrefs::ResetPrefs() {
    if (!DevResetPressed(*this) || !tutorialWumple) return;
    tutorialWumple->FINISH_tutoial = false;
    tutorialWumple->isNeedToKitchen = false;
}

void TutorialPrefs::Awake() { LoadPrefs(); }

void TutorialPrefs::Update() { ResetPrefs(); }

void TutorialPrefs::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("tutorialWumple", tutorialWumple);
    r.Op("LoadPrefs", this, &TutorialPrefs::LoadPrefs);
    r.Op("SavePrefs", this, &TutorialPrefs::SavePrefs);
    r.Op("ResetPrefs", this, &TutorialPrefs::ResetPrefs);
}

}  // namespace wumple
