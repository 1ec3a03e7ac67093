/*
 * Passes drag events on unchanged to one target, asking before each whether it can still take
 * them, so a target switched off in mid-drag just stops hearing.
 */
#include "minigames/MiniGameDragArea.h"

namespace wumple {

// Null and destroyed are ruled out before the target itself is asked.
bool MiniGameDragArea::Live() const { return target && !target->isDestroyed() && target->IsActiveAndEnabled(); }

void MiniGameDragArea::OnBeginDrag(const platform::PointerEvent& e) {
    if (Live()) target->OnBeginDrag(e);
}

void MiniGameDragArea::OnDrag(const platform::PointerEvent& e) {
    if (Live()) target->OnDrag(e);
}

void MiniGameDragArea::OnEndDrag(const platform::PointerEvent& e) {
    if (Live()) target->OnEndDrag(e);
}

void MiniGameDragArea::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("target", target);
}

}  // namespace wumple
