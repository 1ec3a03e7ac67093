/*
 * Keeps served dishes under one holder and removes each when its time runs out. Place attaches and
 * records a dish; Update matches the holder's visibility to the kitchen, then counts the recorded
 * dishes down.
 */
#include "rooms/CurrentFood.h"

#include <algorithm>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

void CurrentFood::Place(platform::GameObject* dish, float seconds) {
    if (!dish) return;
    if (currentFood && dish->parent() != currentFood) dish->SetParent(currentFood, true);
    dishes_.push_back({dish, seconds, services().time->frameCount});
}

void CurrentFood::Update() {
    if (currentFood) currentFood->SetActive(kitchenRoom && kitchenRoom->activeInHierarchy());
    const auto frame = services().time->frameCount;
    const double dt = services().time->deltaTime;
    platform::Scene& s = scene();
    auto onTable = [this](const platform::GameObject* o) {
        for (std::size_t k = 0; k < currentFood->childCount(); ++k)
            if (currentFood->child(k) == o) return true;
        return false;
    };
    std::erase_if(dishes_, [&](Dish& d) {
        // Someone else may have taken the dish off the table (and destroyed it) already.
        if (!currentFood || !onTable(d.obj)) return true;
        // The placing frame is not counted, because its deltaTime covers time before the dish was
        // there.
        if (d.placedFrame == frame) return false;
        d.remaining -= dt;
        // The small tolerance absorbs rounding from repeated subtraction, which could otherwise
        // hold a dish one frame longer.
        if (d.remaining > 1e-7) return false;
        // Detaching first takes the dish off the holder's child list immediately.
        d.obj->SetParent(nullptr, true);
        s.Destroy(d.obj);
        return true;
    });
}

void CurrentFood::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("kitchenRoom", kitchenRoom);
    r.Field("currentFood", currentFood);
}

}  // namespace wumple
