/*
 * Watches the holder and, once it is empty, starts one delayed sequence that ends in a new clock
 * under it. The flag a covers the wait; after that the clock itself, as a child, keeps Update from
 * starting another.
 */
#include "minigames/hp/HP_Clock_Instantiate.h"

#include "pet/TouchHelpers.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

void HP_Clock_Instantiate::Update() {
    if (a || !clockParent || !clockObj || clockParent->childCount() != 0) return;
    a = true;
    StartSequence(Pending());
}

void HP_Clock_Instantiate::Appear() {
    a = false;
    const int i = touch::PickIndex(services().random, clockStartPoints.size());
    platform::GameObject* clock = scene().Instantiate(*clockObj, clockParent);
    // With no usable start point the clock stays where Instantiate put it.
    if (i >= 0 && clockStartPoints[static_cast<std::size_t>(i)])
        clock->transform().SetPosition(clockStartPoints[static_cast<std::size_t>(i)]->transform().position());
    clock->SetActive(true);
}

platform::Sequence HP_Clock_Instantiate::Pending() {
    platform::Random* random = services().random;
    // Without a random source the wait is the full maxDelayTime.
    co_await platform::Wait(random ? random->Range(0.0f, maxDelayTime) : maxDelayTime);
    Appear();
}

void HP_Clock_Instantiate::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("clockParent", clockParent);
    r.Field("clockObj", clockObj);
    r.Field("clockStartPoints", clockStartPoints);
    r.Field("maxDelayTime", maxDelayTime);
    r.Field("a", a);
}

}  // namespace wumple
