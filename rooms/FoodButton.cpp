/*
 * Keeps one slot's stock in step with the prefs store and shows it each frame as a tint and a
 * number. Loading goes through LoadKeys, and both save paths refuse to write until the keys are
 * loaded.
 */
#include "rooms/FoodButton.h"

#include "creature/Levels.h"
#include "creature/StoredValue.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wumple {

// The object's name is part of the key: a slot named "Soup" is stored under "productSoup".
// Renaming the object loses its saved stock, and two slots with one name share it.
std::string FoodButton::Key() const { return std::string(kKeyPrefix) + gameObject()->name(); }

void FoodButton::Awake() { EnsureLoaded(); }

void FoodButton::LoadKeys() {
    platform::PrefsStore* prefs = services().prefs;
    // Junk (another type, a negative stock) reads as absent.
    countProduct = 1;
    // Zero is a valid stock and is kept; only a negative one goes back to 1.
    if (prefs && ReadStoredInt(*prefs, Key(), countProduct) && countProduct < 0) countProduct = 1;
}

void FoodButton::Update() {
    isReady = countProduct > 0;
    if (gameObject()->childCount() > 0)
        if (auto* img = gameObject()->child(0)->GetComponent<platform::Image>())
            img->color = isReady ? activeColor : inactiveColor;
    if (countText) countText->text = std::to_string(countProduct);
}

void FoodButton::WritePrefs() {
    platform::PrefsStore* prefs = services().prefs;
    // Writing before the load would replace the saved stock with the default.
    if (!prefs || !keysLoaded()) return;
    prefs->SetInt(Key(), countProduct);
}

void FoodButton::SavePrefs() {
    WritePrefs();
    if (platform::PrefsStore* prefs = services().prefs; prefs && keysLoaded()) prefs->Save();
}

void FoodButton::ActionAfterFood() {
    if (levels)
        levels->AfterMeal(puk, otrizhka, be, mmm);
    else
        StartSequence(ActionAfterFoodSequence());
}

platform::Sequence FoodButton::ActionAfterFoodSequence() { co_await platform::Wait(Levels::kAfterMealSeconds); }

void FoodButton::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("countProduct", countProduct);
    r.Field("isReady", isReady);
    r.Field("activeColor", activeColor);
    r.Field("inactiveColor", inactiveColor);
    r.Field("addHunger", addHunger);
    r.Field("puk", puk);
    r.Field("otrizhka", otrizhka);
    r.Field("be", be);
    r.Field("mmm", mmm);
    r.Field("levels", levels);
    r.Op("SavePrefs", this, &FoodButton::SavePrefs);
    r.Op("ActionAfterFood", this, &FoodButton::ActionAfterFood);
}

}  // namespace wumple
