/*
 * Picks the object's position on each Update from the rooms that are active. The tests run in
 * order and a later move overwrites an earlier one, so the bed and toilet points win over the
 * kitchen and start points. An active hospital room ends the update before any move.
 */
#include "pet/MoveToChair.h"

#include "pet/Bedroom.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"
#include "rooms/Bathroom.h"
#include "rooms/MoveBath.h"

namespace wumple {

namespace {
bool Shown(const platform::GameObject* room) { return room && room->activeInHierarchy(); }
}  // namespace

void MoveToChair::MoveTo(platform::Vec3 p) { gameObject()->transform().SetPosition(p); }

void MoveToChair::Update() {
    // The hospital puts the pet in its own bed; the basket stays at home.
    if (Shown(hospitalRoom)) {
        if (basket) basket->SetActive(false);
        return;
    }
    if (Shown(kitchen)) {
        MoveTo(kitchenPoint);
        if (basket) basket->SetActive(false);
    } else {
        const MoveBath* bath = ShownStageBath(agePlayer);
        // While the shown model is in the bath, neither its position nor the basket is changed
        // here.
        if (!(bath && bath->inBath)) {
            MoveTo(startPoint);
            if (basket) basket->SetActive(true);
        }
    }
    if (Shown(bedroomRoom) && bedroom && bedroom->IsSleep) MoveTo(bedPoint);
    // Both ends count, 0 and 3 seconds; a negative timer leaves the point chosen above.
    if (Shown(bathroomRoom) && bathroom && bathroom->timerToilet >= 0 && bathroom->timerToilet <= kToiletSeconds)
        MoveTo(toiletPoint);
}

void MoveToChair::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("kitchenPoint", kitchenPoint);
    r.Field("startPoint", startPoint);
    r.Field("bedPoint", bedPoint);
    r.Field("toiletPoint", toiletPoint);
    r.Field("kitchen", kitchen);
    r.Field("bathroomRoom", bathroomRoom);
    r.Field("bedroomRoom", bedroomRoom);
    r.Field("hospitalRoom", hospitalRoom);
    r.Field("basket", basket);
    r.Field("agePlayer", agePlayer);
    r.Field("bedroom", bedroom);
    r.Field("bathroom", bathroom);
}

}  // namespace wumple
