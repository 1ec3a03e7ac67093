/*
 * Passes each press on to the jump and the ball, whichever of them is active and enabled, then
 * hides the hint.
 */
#include "minigames/cp/CP_TapArea.h"

#include "minigames/cp/CP_Jump.h"
#include "minigames/cp/CP_Sin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"

namespace wumple {

void CP_TapArea::OnPointerDown(const platform::PointerEvent&) {
    if (cp_Jump && cp_Jump->IsActiveAndEnabled()) cp_Jump->Jump();
    // Safe to repeat at every press: Go ignores calls in mid-flight.
    if (cp_Sin && cp_Sin->IsActiveAndEnabled()) cp_Sin->Go();
    if (hint) hint->SetActive(false);
}

void CP_TapArea::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("cp_Jump", cp_Jump);
    r.Field("cp_Sin", cp_Sin);
    r.Field("hint", hint);
}

}  // namespace wumple
