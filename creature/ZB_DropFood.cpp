/*
 * Settles a finished drag from two facts: whether the food icon touches the creature, and whether
 * hunger is still under kFull. EndDropFood picks the outcome, AddHunger feeds and takes the stock,
 * and both break paths drop the icon and show the splash through BreakCorut. The icon belongs to
 * the drag handler's newIconFood until DropIcon destroys it and clears the pointer.
 */
#include "creature/ZB_Development.h"
#include "creature/ZB_DropFood.h"

#include <algorithm>

#include "creature/Levels.h"
#include "creature/NeedCountUp.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_DragAndDropHandler.h"
#include "creature/ZB_FoodMenu.h"
#include "creature/ZB_Icon_Instantiate.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Wumple.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rooms/FoodButton.h"

namespace wumple {

namespace {

// Looked up at each use, since the current creature is whatever levels holds at that moment; null
// without levels.
ZB_Animation_Toilet* Creature(Levels* levels) { return levels ? levels->cur_zb_animation_toilet : nullptr; }

}  // namespace

void ZB_DropFood::EndDropFood() {
    platform::GameObject* icon = zb_drag_drop ? zb_drag_drop->newIconFood : nullptr;
    // No icon means no food was taken out, or it has been dropped already, so there is nothing to
    // settle.
    if (!icon) return;
    zb_icon_instantiate = icon->GetComponent<ZB_Icon_Instantiate>();
    const bool touching = zb_icon_instantiate && zb_icon_instantiate->isPlayerColl;
    ZB_Animation_Toilet* creature = Creature(levels);
    if (creature) creature->StopYesEat();
    // With kFull at 95, a hunger of 94 still eats and 95 refuses. Without zb_wumple the food is
    // refused as well.
    const bool hungry = zb_wumple && zb_wumple->hunger < kFull;
    if (touching && hungry) {
        // AddHunger refuses the food when creature->eat is already set, so it has to look at that
        // state before Eat() is called for this meal.
        AddHunger();
        if (creature) creature->Eat();
        // If AddHunger broke the food, the icon is already gone; this call then finds null and
        // destroys nothing.
        DropIcon();
    } else if (touching) {
        if (creature) creature->NoWant();
        FoodBreakIfEat();
    } else {
        FoodBreak();
    }
}

void ZB_DropFood::DropIcon() {
    if (zb_drag_drop && zb_drag_drop->newIconFood) scene().Destroy(zb_drag_drop->newIconFood);
    if (zb_drag_drop) zb_drag_drop->newIconFood = nullptr;
    zb_icon_instantiate = nullptr;
}

void ZB_DropFood::AddHunger() {
    ZB_Animation_Toilet* creature = Creature(levels);
    const bool awake = !(zb_sleep && zb_sleep->isSleep);
    // Food given in the middle of a meal breaks without changing hunger or stock.
    if (creature && creature->eat) return FoodBreakIfEat();
    if (!awake || !zb_wumple || !foodButton) return;
    const bool tutorialMeal = zb_tutorial && !zb_tutorial->isFinish && !zb_tutorial->isDropFood;
    // The tutorial meal fills hunger completely whatever the food gives. Otherwise the sum is
    // capped: 80 plus a food worth 30 ends at 100.
    const float target = tutorialMeal ? 100.0f : std::clamp(zb_wumple->hunger + foodButton->addHunger, 0.0f, 100.0f);
    // On the levels object, which stays when the menu closes.
    platform::Component& owner = levels ? static_cast<platform::Component&>(*levels) : *this;
    StartNeedCountUp(owner, zb_wumple->hunger, hungerImageFill, target, kHungerSpeed);
    // Comes after the returns above, so a refused food costs no stock, and before ActionAfterFood,
    // which runs with the lowered count.
    --foodButton->countProduct;
    foodButton->ActionAfterFood();
}

void ZB_DropFood::NullCount() {
    if (ui_sounds) ui_sounds->PlayOneShot(ui_sounds->cancel);
    if (auto* anim = gameObject()->GetComponent<platform::Animator>()) anim->Play("Store_NullProducts");
}

void ZB_DropFood::FoodBreak() {
    DropIcon();
    if (ZB_Animation_Toilet* creature = Creature(levels)) creature->OhNo();
    if (ui_sounds) ui_sounds->PlayOneShot(ui_sounds->foodBreak);
    StartSequence(BreakCorut());
}

void ZB_DropFood::FoodBreakIfEat() {
    // Unlike FoodBreak, this plays no protest and no sound; callers have chosen the creature's
    // reaction themselves.
    DropIcon();
    StartSequence(BreakCorut());
}

platform::Sequence ZB_DropFood::BreakCorut() {
    if (!foodBreak || !zb_foodMenu) co_return;
    if (auto* rt = foodBreak->GetComponent<platform::RectTransform>()) {
        const platform::Canvas* canvas = rt->canvas();
        const float scale = canvas ? canvas->Scale() : 1.0f;
        const float height = canvas ? canvas->ScreenSize().y : 720.0f;
        // Both anchors sit in one corner so that anchoredPosition counts from there. The y is
        // flipped and both values are divided by the canvas scale: at height 720 and scale 2, the
        // point (300, 220) becomes (150, 250).
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = {zb_foodMenu->endPoint_x / scale, (height - zb_foodMenu->endPoint_y) / scale};
    }
    foodBreak->SetActive(true);
    co_await platform::Wait(kBreakSeconds);
    foodBreak->SetActive(false);
}

void ZB_DropFood::OnDisable() {
    if (foodBreak) foodBreak->SetActive(false);
}

void ZB_DropFood::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_drag_drop", zb_drag_drop);
    r.Field("zb_foodMenu", zb_foodMenu);
    r.Field("foodBreak", foodBreak);
    r.Field("ui_sounds", ui_sounds);
    r.Field("zb_icon_instantiate", zb_icon_instantiate);
    r.Field("zb_wumple", zb_wumple);
    r.Field("hungerImageFill", hungerImageFill);
    r.Field("zb_development", zb_development);
    r.Field("levels", levels);
    r.Field("zb_sleep", zb_sleep);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("foodButton", foodButton);
    r.Op("EndDropFood", this, &ZB_DropFood::EndDropFood);
    r.Op("AddHunger", this, &ZB_DropFood::AddHunger);
    r.Op("NullCount", this, &ZB_DropFood::NullCount);
}

}  // namespace wumple
