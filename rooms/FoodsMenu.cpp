/*
 * Turns a drag from a food slot into a meal or a fall. OnBeginDrag makes the icon, OnDrag moves
 * it, and OnEndDrag asks the icon whether it touches the pet, then calls AddHunger or starts
 * FoodFell. newIconFood is the state that links them: while it is null the later drag callbacks
 * have no icon to act on, so whoever destroys the icon must also clear it.
 */
#include "rooms/FoodsMenu.h"

#include <cmath>

#include "missions/ManagerMissions.h"
#include "core/Wumple.h"
#include "pet/MainEmocions.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "rooms/CurrentFood.h"
#include "rooms/DragAndDropHandler.h"
#include "rooms/FoodButton.h"
#include "rooms/IconInstantiate.h"
#include "rooms/TimerForEat.h"

namespace wumple {

using platform::GameObject;
using platform::Vec2;

// Converts a screen point measured from the top to canvas units measured from the bottom. With a
// scale of 2 and a height of 720, (200, 120) becomes (100, (720 - 120) / 2) = (100, 300). Without
// a canvas it assumes scale 1 and height 720.
platform::Vec2 FoodsMenu::ToCanvasUnits(Vec2 screen) const {
    const float scale = canvas ? canvas->Scale() : 1.0f;
    const float height = canvas ? canvas->ScreenSize().y : 720.0f;
    return {screen.x / scale, (height - screen.y) / scale};
}

void FoodsMenu::OnBeginDrag(const platform::PointerEvent&) {
    if (!IconInstantiate || !foodMenuParent) return;
    if (holdToDrag && !holdToDrag->draggingSlot) return;
    // An icon left from an earlier drag goes first; otherwise its pointer would be overwritten and
    // it would stay on screen.
    if (newIconFood) scene().Destroy(newIconFood);
    newIconFood = scene().Instantiate(*IconInstantiate, foodMenuParent);
    newIconFood->SetActive(true);
    // The slot's picture is on its first child; the slot's own image is the backing.
    GameObject* picture = gameObject()->childCount() > 0 ? gameObject()->child(0) : gameObject();
    auto* from = picture->GetComponent<platform::Image>();
    if (auto* icon = newIconFood->GetComponent<platform::Image>(); icon && from) icon->sprite = from->sprite;
    if (auto* rt = newIconFood->GetComponent<platform::RectTransform>()) {
        const auto* slot = gameObject()->GetComponent<platform::RectTransform>();
        // Both anchors go to the bottom left corner, the origin that ToCanvasUnits counts from;
        // with other anchors the icon would start away from its slot.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = slot ? ToCanvasUnits(slot->ScreenRect().Center()) : Vec2{};
    }
}

void FoodsMenu::OnDrag(const platform::PointerEvent& e) {
    if (!newIconFood) return;
    if (auto* rt = newIconFood->GetComponent<platform::RectTransform>()) rt->MoveByScreenDelta(e.delta);
}

void FoodsMenu::OnEndDrag(const platform::PointerEvent& e) {
    // Stored before the icon is checked, and read by FoodFell to place the splat.
    endPoint = {e.position.x, e.position.y, 0};
    if (!newIconFood) return;
    auto* icon = newIconFood->GetComponent<::wumple::IconInstantiate>();
    // The contact is read from the icon, so the icon may be destroyed only after this choice.
    if (icon && icon->isPlayerColl) {
        AddHunger(countFood);
    } else {
        if (MainEmocions) MainEmocions->Oh();
        StartSequence(FoodFell());
    }
    scene().Destroy(newIconFood);
    newIconFood = nullptr;
}

void FoodsMenu::OnDisable() {
    if (!newIconFood) return;
    if (auto* icon = newIconFood->GetComponent<::wumple::IconInstantiate>()) icon->LetGo();
    scene().Destroy(newIconFood);
    newIconFood = nullptr;
}

// Feeds the pet if it can eat now. The checks run in order: a full pet refuses aloud, even during
// the cooldown, and only then is the cooldown looked at. Fullness is tested before the meal, so 94
// is still fed and 10 more makes 104.
void FoodsMenu::AddHunger(int count) {
    if (!wumple) return;
    if (wumple->hunger >= kFullHunger) {
        if (MainEmocions && !MainEmocions->isEat) MainEmocions->PigNo();
        return;
    }
    // A drop during the cooldown is ignored without a word.
    if (!TimerForEat || TimerForEat->Timer_ForEat <= kCooldown) return;
    // The meal is certain from here on, so the cooldown restarts. FoodCook resets the same kind of
    // timer, so an oven meal can hold off a dragged one too.
    TimerForEat->Timer_ForEat = 0;
    if (food && currentFood) {
        GameObject* dish = scene().Instantiate(*food, currentFood);
        dish->SetActive(true);
        if (foodPoint) {
            dish->transform().SetPosition(foodPoint->transform().position());
            dish->transform().SetRotation(foodPoint->transform().rotation());
        }
        // Either way the dish is taken care of for kDishSeconds; the timed destroy stands in when
        // there is no holder script.
        if (currentFoodScript)
            currentFoodScript->Place(dish, kDishSeconds);
        else
            scene().Destroy(dish, kDishSeconds);
    }
    if (MainEmocions) MainEmocions->Eat();
    wumple->hunger += static_cast<float>(count);
    if (managerMissions) managerMissions->Raise(MissionGoal::Eat);
    if (foodButton) foodButton->ActionAfterFood();
}

platform::Sequence FoodsMenu::FoodFell() {
    if (!foodBreak) co_return;
    if (auto* rt = foodBreak->GetComponent<platform::RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = ToCanvasUnits({endPoint.x, endPoint.y});
    }
    // The splat bursts out and fades, rather than sitting on the floor as a flat disc.
    auto* rt = foodBreak->GetComponent<platform::RectTransform>();
    auto* image = foodBreak->GetComponent<platform::Image>();
    // The splat object is reused, so its alpha and size are noted before the animation changes
    // them and put back at the end.
    const float alpha = image ? image->color.a : 1.0f;
    const platform::Vec2 size = rt ? rt->sizeDelta : platform::Vec2{};
    foodBreak->SetActive(true);
    for (float t = 0; t < kFellSeconds; t += static_cast<float>(services().time->deltaTime)) {
        const float k = t / kFellSeconds;
        // Growth is fast at first and the fade is slow at first. At k = 0.25 the size is 0.5 + 0.7
        // * 0.5 = 0.85 of normal and the alpha 1 - 0.0625 = 0.94 of normal; near k = 1 they reach
        // 1.2 and 0.
        if (rt) rt->sizeDelta = size * (0.5f + 0.7f * std::sqrt(k));
        if (image) image->color.a = alpha * (1 - k * k);
        co_await platform::NextFrame();
    }
    if (image) image->color.a = alpha;
    if (rt) rt->sizeDelta = size;
    foodBreak->SetActive(false);
}

void FoodsMenu::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("countFood", countFood);
    r.Field("food", food);
    r.Field("foodPoint", foodPoint);
    r.Field("currentFood", currentFood);
    r.Field("currentFoodScript", currentFoodScript);
    r.Field("IconInstantiate", IconInstantiate);
    r.Field("foodMenuParent", foodMenuParent);
    r.Field("newIconFood", newIconFood);
    r.Field("foodBreak", foodBreak);
    r.Field("endPoint", endPoint);
    r.Field("wumple", wumple);
    r.Field("managerMissions", managerMissions);
    r.Field("MainEmocions", MainEmocions);
    r.Field("TimerForEat", TimerForEat);
    r.Field("foodButton", foodButton);
    r.Field("canvas", canvas);
    r.Field("holdToDrag", holdToDrag);
    r.Op("AddHunger", this, &FoodsMenu::AddHunger);
}

}  // namespace wumple
