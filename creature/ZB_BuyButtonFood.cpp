/*
 * Hands a press to the store, passing the button object's name, its kind and the object itself,
 * and copies the linked menu slot's stock into the button's label every frame. The level-gated
 * kind reuses both steps, then switches its food and lock image by the current level. Both kinds
 * register their common fields through one helper.
 */
#include "creature/ZB_BuyButtonFood.h"

#include "creature/Room_sounds.h"
#include "creature/ZB_Experience.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "creature/ZB_Store_Kitchen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rooms/FoodButton.h"

namespace wumple {

void ZB_BuyButtonFood::Buy() {
    // The virtual Locked() lets this one body serve both kinds: false here, true from
    // ZB_BuyFoodExperience.
    if (zb_store_kitchen) zb_store_kitchen->BuyNamed(gameObject()->name(), Locked(), gameObject());
}

void ZB_BuyButtonFood::Update() {
    FoodButton* food = foodMenuObj ? foodMenuObj->GetComponent<FoodButton>() : nullptr;
    if (!food || !countProductText) return;
    const std::string text = std::to_string(food->countProduct);
    if (countProductText->text != text) countProductText->text = text;
}

void ZB_BuyButtonFood::ReflectButton(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("priceText", priceText);
    r.Field("countProductText", countProductText);
    r.Field("zb_scoreCoinsMain", zb_scoreCoinsMain);
    r.Field("room_sounds", room_sounds);
    r.Field("imageFood", imageFood);
    r.Field("foodMenuObj", foodMenuObj);
    r.Field("zb_store_kitchen", zb_store_kitchen);
}

void ZB_BuyButtonFood::Reflect(platform::Reflector& r) {
    ReflectButton(r);
    r.Op("Buy", this, &ZB_BuyButtonFood::Buy);
}

void ZB_BuyFoodExperience::Buy() { ZB_BuyButtonFood::Buy(); }

void ZB_BuyFoodExperience::Update() {
    ZB_BuyButtonFood::Update();
    // Reaching the level is enough: with unlockLevel 2, level 1 is locked and level 2 is open.
    // Without zb_experience the food counts as unlocked.
    const bool locked = zb_experience && zb_experience->curExpLevel < unlockLevel;
    if (foodMenuObj && foodMenuObj->activeSelf() == locked) foodMenuObj->SetActive(!locked);
    if (LockImageObj && LockImageObj->activeSelf() != locked) LockImageObj->SetActive(locked);
}

void ZB_BuyFoodExperience::Reflect(platform::Reflector& r) {
    ReflectButton(r);
    r.Field("LockImageObj", LockImageObj);
    r.Field("zb_experience", zb_experience);
    r.Field("unlockLevel", unlockLevel);
    r.Op("Buy", this, &ZB_BuyFoodExperience::Buy);
}

}  // namespace wumple
