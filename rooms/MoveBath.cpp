/*
 * Moves a pet stage model into the bath and back, and finds the component for the stage now shown.
 * The way in saves the local pose, the way out restores it, and inBath tells both whether a pose
 * is being held.
 */
#include "rooms/MoveBath.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"

namespace wumple {

MoveBath* ShownStageBath(const AgePlayer* age) {
    if (!age) return nullptr;
    platform::GameObject* shown = nullptr;
    for (platform::GameObject* model : age->PlayerStages)
        if (model && model->activeSelf()) shown = model;
    return shown ? shown->GetComponentInChildren<MoveBath>(true) : nullptr;
}

void MoveBath::MoveToBath() {
    platform::Transform& t = gameObject()->transform();
    // Saved only on the way in: a second call in the bath would store the bath pose as home.
    if (!inBath) {
        homePosition_ = t.localPosition;
        homeRotation_ = t.localRotation;
    }
    if (BathPoint) {
        t.SetPosition(BathPoint->transform().position());
        t.SetRotation(BathPoint->transform().rotation());
    }
    // Set even without a BathPoint; the model then stays put but counts as bathing.
    inBath = true;
}

void MoveBath::MoveFromBath() {
    // Without this test, a call before any bath would apply a home pose that was never saved.
    if (inBath) {
        platform::Transform& t = gameObject()->transform();
        t.localPosition = homePosition_;
        t.localRotation = homeRotation_;
    }
    inBath = false;
}

void MoveBath::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("inBath", inBath);
    r.Field("needSmallBath", needSmallBath);
    r.Field("BathPoint", BathPoint);
    r.Op("MoveToBath", this, &MoveBath::MoveToBath);
    r.Op("MoveFromBath", this, &MoveBath::MoveFromBath);
}

}  // namespace wumple
