/*
 * Keeps the animator's Seat bool in step with whether the pet is seated. Start takes the parameter
 * names that Update later clears when a kitchen entry is pending; wasSeated remembers the last
 * frame, so getting up is acted on once.
 */
#include "pet/TouchWumpleSeat.h"

#include "pet/SeatOrStayForTouchWumple.h"
#include "platform/anim/Animator.h"
#include "rooms/ChangeRoom.h"

namespace wumple {

void TouchWumpleSeat::Start() {
    if (animator) parameterNames = animator->ParameterNames();
}

void TouchWumpleSeat::Update() {
    if (!animator) return;
    const bool seated = seatOrStayForTouchWumple && seatOrStayForTouchWumple->isSeat;
    // The request is used up only while seated; until then it stays pending.
    if (seated && changeRoom && changeRoom->needUpdateKitchenTriggerAnim) {
        // Clear before sitting: Seat may be among these names, and the other order would undo it.
        for (const std::string& name : parameterNames) animator->SetBool(name, false);
        animator->SetBool("Seat", true);
        changeRoom->needUpdateKitchenTriggerAnim = false;
    }
    // Up from the table when the kitchen is left, so the pet stands in the other rooms.
    if (wasSeated && !seated) animator->SetBool("Seat", false);
    wasSeated = seated;
}

void TouchWumpleSeat::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("changeRoom", changeRoom);
    r.Field("seatOrStayForTouchWumple", seatOrStayForTouchWumple);
    r.Field("parameterNames", parameterNames);
    r.Field("wasSeated", wasSeated);
}

}  // namespace wumple
