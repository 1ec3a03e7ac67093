/*
 * Runs the oven as a cooldown in Update and a timed sequence in Cook. An open door starts Cook,
 * which shows a copy of the dish in the oven, waits, then swaps it for a second copy at the table
 * and applies the meal's effects. FoodIsReady and TimerFood are shared by the two and keep a
 * second dish from starting too soon.
 */
#include "rooms/FoodCook.h"

#include "missions/ManagerMissions.h"
#include "core/ParametrsMain.h"
#include "core/Wumple.h"
#include "pet/MainEmocions.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "rooms/CurrentFood.h"
#include "rooms/DoorsTransform.h"
#include "rooms/TimerForEat.h"

namespace wumple {

using platform::GameObject;

namespace {
void PlaceAt(GameObject* o, GameObject* point) {
    if (!point) return;
    o->transform().SetPosition(point->transform().position());
    o->transform().SetRotation(point->transform().rotation());
}
}  // namespace

void FoodCook::Start() {
    FoodIsReady = false;
    // The timer starts full, so the first dish does not wait for the cooldown.
    TimerFood = TimeForNewFood;
    // The shared parameters, when set, replace the two values loaded on this component.
    if (parametrsMain) {
        AddCountHungerFoodCook = parametrsMain->AddCountHungerFoodCook;
        AddHappyFoodCook = parametrsMain->AddHappyFoodCook;
    }
}

void FoodCook::Update() {
    TimerFood += static_cast<float>(services().time->deltaTime);
    // This tests the door's state, not the moment it opens, so a door still open when FoodIsReady
    // clears starts another dish on a following frame.
    if (DoorsTransform && DoorsTransform->IsOpen && !FoodIsReady && !Foods.empty()) StartSequence(Cook());
    if (TimerFood >= TimeForNewFood) FoodIsReady = false;
}

int FoodCook::DrawIndex() {
    platform::Random& random = services().random ? *services().random : ownRandom_;
    return random.Range(0, static_cast<int>(Foods.size()) - 1);
}

platform::Sequence FoodCook::Cook() {
    // Foods must not be empty here; Update checks that, and any other caller has to do the same.
    GameObject* dish = Foods[static_cast<std::size_t>(DrawIndex())];
    platform::Scene& s = scene();
    GameObject* inOven = s.Instantiate(*dish);
    inOven->SetActive(true);
    PlaceAt(inOven, PointInDuhovka);
    FoodIsReady = true;
    // Reset together with FoodIsReady: a timer left at 20 or more would make Update clear the flag
    // at once and cook again.
    TimerFood = 0;
    co_await platform::Wait(DestroyFood);

    GameObject* served = s.Instantiate(*dish);
    served->SetActive(true);
    PlaceAt(served, FoodPoint);
    s.Destroy(inOven);
    if (TimerForEat) TimerForEat->Timer_ForEat = 0;
    if (wumple) {
        // Hunger counts fullness, so a meal raises it. Nothing is clamped here.
        wumple->hunger += AddCountHungerFoodCook;
        wumple->toilet -= kToiletCost;
        wumple->happiness += AddHappyFoodCook;
    }
    if (managerMissions) managerMissions->Raise(MissionGoal::Eat);
    if (currentFood) {
        if (currentFood->childCount() > 0) {
            GameObject* old = currentFood->child(0);
            // Detached before the destroy, so the holder gives up the old dish before the new one
            // is attached.
            old->SetParent(nullptr, true);
            s.Destroy(old);
        }
        served->SetParent(currentFood, true);
        if (currentFoodScript)
            currentFoodScript->Place(served, kDishSeconds);
        else
            s.Destroy(served, kDishSeconds);
    } else {
        s.Destroy(served, kDishSeconds);
    }
    if (MainEmocions) MainEmocions->Eat();
    if (DoorsTransform) DoorsTransform->AngleChangePhase();
}

void FoodCook::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("Foods", Foods);
    r.Field("PointInDuhovka", PointInDuhovka);
    r.Field("FoodPoint", FoodPoint);
    r.Field("TimerFood", TimerFood);
    r.Field("FoodIsReady", FoodIsReady);
    r.Field("DestroyFood", DestroyFood);
    r.Field("TimeForNewFood", TimeForNewFood);
    r.Field("DoorsTransform", DoorsTransform);
    r.Field("currentFood", currentFood);
    r.Field("currentFoodScript", currentFoodScript);
    r.Field("AddCountHungerFoodCook", AddCountHungerFoodCook);
    r.Field("AddHappyFoodCook", AddHappyFoodCook);
    r.Field("parametrsMain", parametrsMain);
    r.Field("wumple", wumple);
    r.Field("managerMissions", managerMissions);
    r.Field("MainEmocions", MainEmocions);
    r.Field("TimerForEat", TimerForEat);
}

}  // namespace wumple
