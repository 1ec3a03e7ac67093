/*
 * Keeps the pressed flag and derives the state colour from it on request. The flag is set only by
 * a press while interactive, and is cleared by release or disabling.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Graphic.h"

namespace wumple::platform {

// A copy is not held down by anyone.
Selectable::Selectable(const Selectable& o)
    : Component(o),
      interactable(o.interactable),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor),
      targetGraphic(o.targetGraphic) {}

Color Selectable::CurrentColor() const {
    // Tests the flag alone, not IsInteractive, so an inactive widget keeps its normal colour. The
    // disabled colour wins even while pressed.
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractive(); }
void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Selectable::OnDisable() { pressed_ = false; }

void Selectable::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("interactable", interactable);
    r.Field("normalColor", normalColor);
    r.Field("pressedColor", pressedColor);
    r.Field("disabledColor", disabledColor);
    r.Field("targetGraphic", targetGraphic);
}

}  // namespace wumple::platform
