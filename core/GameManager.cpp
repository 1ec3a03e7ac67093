/*
 * Copies the five needs into the menu icons every frame, and separately passes menu events on to
 * the tutorial step they belong to. A relay does nothing when its step is not set, so the menus
 * can call it at any time, tutorial or not.
 */
#include "core/GameManager.h"

#include "core/Wumple.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "tutorial/TutorialSteps.h"

namespace wumple {

void GameManager::Update() {
    // Without a pet the icons keep their last fill.
    if (!wumple) return;
    auto fill = [](platform::Image* icon, float need) {
        // Needs run on a scale of 100 and the fill on a scale of 1, so a hunger of 45 fills 0.45
        // of its icon. The value is not clamped here.
        if (icon) icon->SetFillAmount(need / 100.0f);
    };
    fill(IconFullFood, wumple->hunger);
    fill(IconFullHappiness, wumple->happiness);
    fill(IconFullToilet, wumple->toilet);
    fill(IconFullSleep, wumple->sleep);
    fill(IconFullSick, wumple->sick);
}

namespace {

// The relays answer only while the tutorial object is shown.
bool Shown(const TutorialWumple* t) { return t && t->gameObject()->activeInHierarchy(); }

}  // namespace

void GameManager::ClickFoodMenuTut() {
    if (!Shown(tutorialWumple) || !tutorialWumple->tutorialNeedToKitchen) return;
    if (!tutorialWumple->tutorialNeedToKitchen->isEated) tutorialWumple->tutorialNeedToKitchen->ClickFoodMenu();
}

void GameManager::PickClaimOrNoTutorial() {
    // Tests FINISH_tutoial instead of Shown, so a press counts even while the tutorial object is
    // inactive, as long as the tutorial is unfinished.
    if (!tutorialWumple || tutorialWumple->FINISH_tutoial || !tutorialWumple->tutorialNeedGetReward) return;
    // The toilet step's isWashed tells the two showings apart: until it is set, or when that step
    // is missing, the press is not recorded.
    const TutorialNeedToToilet* before = tutorialWumple->tutorialNeedToToilet;
    // Only the tutorial's own showing of the panel counts, not a stage's.
    if (before && before->isWashed) tutorialWumple->tutorialNeedGetReward->isFinishShowReward = true;
}

void GameManager::DropDownValueChangeTut() {
    if (Shown(tutorialWumple) && tutorialWumple->tutorialNeedGardrobe) tutorialWumple->tutorialNeedGardrobe->DropDownValueChange();
}

void GameManager::SelectDropMiniGames() {
    if (Shown(tutorialWumple) && tutorialWumple->tutorialNeedMiniGames) tutorialWumple->tutorialNeedMiniGames->SelectDropMiniGames();
}

void GameManager::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("IconFullFood", IconFullFood);
    r.Field("IconFullHappiness", IconFullHappiness);
    r.Field("IconFullToilet", IconFullToilet);
    r.Field("IconFullSleep", IconFullSleep);
    r.Field("IconFullSick", IconFullSick);
    r.Field("wumple", wumple);
    r.Field("tutorialWumple", tutorialWumple);
    r.Op("ClickFoodMenuTut", this, &GameManager::ClickFoodMenuTut);
    r.Op("PickClaimOrNoTutorial", this, &GameManager::PickClaimOrNoTutorial);
    r.Op("DropDownValueChangeTut", this, &GameManager::DropDownValueChangeTut);
    r.Op("SelectDropMiniGames", this, &GameManager::SelectDropMiniGames);
}

}  // namespace wumple
