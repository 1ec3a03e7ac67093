/*
 * Turns a choice in the drop-down into a saved main scene and a scene load. Launch drives it: it
 * checks the entry, runs the three save steps, flushes the store once and only then starts the
 * load. The entry's index is the link between the drop-down's options and kScenes, so both must
 * keep the same order.
 */
#include "minigames/MiniGameDropDown.h"

#include "core/AgePlayer.h"
#include "core/Loading.h"
#include "core/SaveAllPrefs.h"
#include "core/Wumple.h"
#include "minigames/CloudGame.h"
#include "missions/ManagerMissions.h"
#include "missions/MissionsPrefs.h"
#include "missions/MissoinMain.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Dropdown.h"
#include "rooms/FoodButton.h"
#include "rooms/ReflectCalls.h"

namespace wumple {

namespace {

// A save routine runs only for a component that has read its keys: before that its fields hold
// defaults, not the player's state.
template <class T>
void SaveLoaded(T* c, void (T::*save)()) {
    // A null or destroyed component is skipped, so callers can pass their fields unchecked.
    if (c && !c->isDestroyed() && c->keysLoaded()) (c->*save)();
}

}  // namespace

bool MiniGameDropDown::IsBuilt(int index) const {
    // Tested while still signed: -1 cast to size_t would become a huge index.
    if (index < 0 || index >= static_cast<int>(kScenes.size())) return false;
    const platform::SceneManager* scenes = services().scenes;
    return scenes && scenes->Has(kScenes[static_cast<std::size_t>(index)]);
}

void MiniGameDropDown::Start() {
    if (!dropdown) return;
    // Set without notifying, so that clearing the choice is not itself taken for one.
    dropdown->SetValueWithoutNotify(platform::Dropdown::kNothingChosen);
    dropdown->optionEnabled.clear();
    // One flag per option, in the options' order; an option past the last scene, such as index 3,
    // gets false from IsBuilt.
    for (std::size_t i = 0; i < dropdown->options.size(); ++i) dropdown->optionEnabled.push_back(IsBuilt(int(i)));
}

void MiniGameDropDown::OnValueChangedAPG() {
    if (dropdown) Launch(dropdown->value());
}

void MiniGameDropDown::SavePrefs() {
    if (saveAllPrefs) saveAllPrefs->SaveWithoutFlush();
    for (FoodButton* slot : foodsButtons) SaveLoaded(slot, &FoodButton::WritePrefs);
    SaveLoaded(wumple, &Wumple::SavePrefsWumple);
    SaveLoaded(agePlayer, &AgePlayer::SavePrefsAgePlayer);
}

void MiniGameDropDown::MiniGamesTutorial() {
    if (tutorialNeedMiniGames && !tutorialNeedMiniGames->isDestroyed()) {
        // The field is set before the save operation is called, so that the operation finds it
        // true.
        SetBoolField(tutorialNeedMiniGames, kTutorialKey, true);
        CallOperation(tutorialNeedMiniGames, "SavePrefsMiniGames");
        return;
    }
    // Reached only when there is no live tutorial component to do the write.
    if (platform::PrefsStore* prefs = services().prefs) prefs->SetInt(kTutorialKey, 1);
}

void MiniGameDropDown::SavePrefsMissions() {
    SaveLoaded(missionsPrefs, &MissionsPrefs::SavePrefs);
    if (!managerMissions) return;
    for (MissoinMain* m : managerMissions->missions) SaveLoaded(m, &MissoinMain::SavePrefs);
}

void MiniGameDropDown::Launch(int index) {
    // Comes before every side effect: an index of -1 or 3, or a scene that is not built, leaves
    // the cloud game and the save untouched.
    if (!IsBuilt(index)) return;
    if (cloudGame) cloudGame->ResetTimeCloudGame();
    SavePrefs();
    MiniGamesTutorial();
    SavePrefsMissions();
    // One flush for the whole save, before the load begins.
    if (platform::PrefsStore* prefs = services().prefs) prefs->Save();
    const char* scene = kScenes[static_cast<std::size_t>(index)];
    // The loading screen is preferred; without one the scene manager loads the same scene
    // directly.
    if (loading)
        loading->LoadingFunction(scene);
    else if (services().scenes)
        services().scenes->LoadAsync(scene);
}

void MiniGameDropDown::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("dropdown", dropdown);
    r.Field("saveAllPrefs", saveAllPrefs);
    r.Field("loading", loading);
    r.Field("tutorialNeedMiniGames", tutorialNeedMiniGames);
    r.Field("cloudGame", cloudGame);
    r.Field("wumple", wumple);
    r.Field("agePlayer", agePlayer);
    r.Field("foodsButtons", foodsButtons);
    r.Field("missionsPrefs", missionsPrefs);
    r.Field("managerMissions", managerMissions);
    r.Op("OnValueChangedAPG", this, &MiniGameDropDown::OnValueChangedAPG);
    r.Op("SavePrefs", this, &MiniGameDropDown::SavePrefs);
    r.Op("MiniGamesTutorial", this, &MiniGameDropDown::MiniGamesTutorial);
    r.Op("SavePrefsMissions", this, &MiniGameDropDown::SavePrefsMissions);
    r.Op("Launch", this, &MiniGameDropDown::Launch);
}

}  // namespace wumple
