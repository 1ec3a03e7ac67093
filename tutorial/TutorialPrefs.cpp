/*
 * Moves the tutorial's flags between the step components and the prefs store, using one table from
 * Keys that pairs each stored name with a pointer to the live flag. Awake loads the flags and
 * Update polls the developer reset, while saving waits for a call to SavePrefs. The root and its
 * step pointers must be set before loading, since a flag without its step is skipped.
 */
#include "tutorial/TutorialPrefs.h"

#include <string_view>

#include "core/DevKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "tutorial/TutorialSteps.h"

namespace wumple {

namespace {

// Only a stored key changes the flag; a missing one leaves it as it is. Anything but 1 (junk
// text, another number) reads as clear.
void LoadFlag(const platform::PrefsStore& prefs, const char* key, bool* flag) {
    if (flag && prefs.HasKey(key)) *flag = prefs.GetInt(key) == 1;
}

}  // namespace

// Built anew on each call, so the pointers match the steps the root holds now. They point into
// those components and must not outlive them. The names are the save format, odd spellings
// included: a renamed key no longer finds the value stored under the old one.
std::vector<TutorialPrefs::Key> TutorialPrefs::Keys() const {
    TutorialWumple* t = tutorialWumple;
    if (!t) return {};
    auto* kitchen = t->tutorialNeedToKitchen;
    auto* toilet = t->tutorialNeedToToilet;
    auto* reward = t->tutorialNeedGetReward;
    auto* gardrobe = t->tutorialNeedGardrobe;
    auto* store = t->tutorialNeedStore;
    auto* games = t->tutorialNeedMiniGames;
    return {{"FINISH_tutoial", &t->FINISH_tutoial},
            {"isNeedToKitchen", &t->isNeedToKitchen},
            {"isEated", kitchen ? &kitchen->isEated : nullptr},
            {"isFinishEating", kitchen ? &kitchen->isFinishEating : nullptr},
            {"isWashed", toilet ? &toilet->isWashed : nullptr},
            {"goWash", toilet ? &toilet->goWash : nullptr},
            {"isFinishShowReward", reward ? &reward->isFinishShowReward : nullptr},
            {"isFinishGetReward", reward ? &reward->isFinishGetReward : nullptr},
            {"isFinishGardrobe", gardrobe ? &gardrobe->isFinishGardrobe : nullptr},
            {"happyWash", gardrobe ? &gardrobe->happyWash : nullptr},
            {"finishIconPhoto", t->tutorialNeedPhoto ? &t->tutorialNeedPhoto->finishIconPhoto : nullptr},
            {"isClickedStoreIcon", store ? &store->isClickedStoreIcon : nullptr},
            {"isGetCoinsStore", store ? &store->isGetCoinsStore : nullptr},
            {"isNeedPickGame", games ? &games->isNeedPickGame : nullptr},
            {"isFinishTutorialMiniGames", games ? &games->isFinishTutorialMiniGames : nullptr},
            {"isFinishAgeIcon", t->tutorialNeedAgeIcon ? &t->tutorialNeedAgeIcon->isFinishAgeIcon : nullptr},
            {"isFinishHospital", t->tutorialNeedHospital ? &t->tutorialNeedHospital->isFinishHospital : nullptr},
            {"isFinishMissionTutorial",
             t->tutorialNeedMission ? &t->tutorialNeedMission->isFinishMissionTutorial : nullptr}};
}

void TutorialPrefs::LoadPrefs() {
    if (!tutorialWumple) return;
    const auto& prefs = *services().prefs;
    for (const Key& k : Keys()) {
        // A string_view makes the comparisons below compare text; with the bare char pointers they
        // would compare addresses.
        const std::string_view name = k.name;
        if (!k.flag) continue;
        if (name == "goWash") continue;  // read with "isWashed"
        if (name == "FINISH_tutoial") {
            // Finished is the one flag that a missing key clears.
            *k.flag = prefs.HasKey(k.name) && prefs.GetInt(k.name) == 1;
            continue;
        }
        LoadFlag(prefs, k.name, k.flag);
        TutorialNeedToToilet* toilet = tutorialWumple->tutorialNeedToToilet;
        // Comes after isWashed was loaded just above, because the half-done test needs its
        // restored value. Stored isWashed 0 with goWash 1 ends as goWash false, so ButtonWashPick
        // accepts a press again; 1 with 1 keeps both true. Without an isWashed key, goWash is not
        // read.
        if (name == "isWashed" && toilet && prefs.HasKey("isWashed")) {
            LoadFlag(prefs, "goWash", &toilet->goWash);
            // A wash left half done cannot be finished after a restart (the bath starts over):
            // the wash button comes back instead.
            if (toilet->goWash && !toilet->isWashed) toilet->goWash = false;
        }
    }
    // After the loop, so the mini games step already holds its own restored flags.
    if (tutorialWumple->tutorialNeedMiniGames) tutorialWumple->tutorialNeedMiniGames->LoadPrefsMiniGames();
}

void TutorialPrefs::SavePrefs() {
    if (!tutorialWumple) return;
    auto& prefs = *services().prefs;
    // A missing step is written as 0 rather than left out, so after a save each key in the table
    // exists and LoadPrefs takes its value from the store.
    for (const Key& k : Keys()) prefs.SetInt(k.name, k.flag && *k.flag ? 1 : 0);
}

// Clears the flags in memory only; the stored values stay until SavePrefs writes over them. It
// runs on each Update, so the key test comes first.
void TutorialPrefs::ResetPrefs() {
    if (!DevResetPressed(*this) || !tutorialWumple) return;
    for (const Key& k : Keys())
        if (k.flag) *k.flag = false;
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
