/*
 * Pointer clicks and scripted clicks both go through Click, so the same interactive check guards
 * the listeners.
 */
#include "platform/ui/Button.h"

namespace wumple::platform {

bool Button::Click() {
    if (!IsInteractive()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Op("Click", this, &Button::Click);
}

}  // namespace wumple::platform
