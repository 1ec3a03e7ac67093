/*
 * Copies the kitchen's visibility into isSeat on each update, for TouchWumple to read; without a
 * kitchen the result is false.
 */
#include "pet/SeatOrStayForTouchWumple.h"

#include "platform/scene/GameObject.h"

namespace wumple {

void SeatOrStayForTouchWumple::Update() { isSeat = kitchen && kitchen->activeInHierarchy(); }

void SeatOrStayForTouchWumple::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isSeat", isSeat);
    r.Field("kitchen", kitchen);
}

}  // namespace wumple
