/*
 * Turns sideways drags into a clamped x position and puts y back to startPosY each frame. The drag
 * handlers also switch the walking animation, which runs for the whole drag, even while a vertical
 * movement leaves the pet where it is.
 */
#include "minigames/apg/APG_TouchMove.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEvent.h"

namespace wumple {

void APG_TouchMove::Update() {
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p = t.position();
    if (p.y == startPosY) return;
    p.y = startPosY;
    t.SetPosition(p);
}

void APG_TouchMove::OnBeginDrag(const platform::PointerEvent&) {
    if (animator) animator->SetBool("Move", true);
}

void APG_TouchMove::OnEndDrag(const platform::PointerEvent&) {
    if (animator) animator->SetBool("Move", false);
}

void APG_TouchMove::OnDrag(const platform::PointerEvent& e) {
    if (animator) animator->SetBool("Move", true);
    // A tie counts as vertical, so a delta of (5, 5) does not move the pet.
    if (std::fabs(e.delta.x) <= std::fabs(e.delta.y)) return;
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p = t.position();
    // From 3.3, a drag of 40 pixels adds 0.3 and the clamp cuts 3.6 to 3.4. A pet outside the
    // limits is only brought back to the nearer one.
    if (p.x >= MoveXLeftLimit && p.x <= MoveXRightLimit) p.x += e.delta.x * speedMove;
    p.x = std::clamp(p.x, MoveXLeftLimit, MoveXRightLimit);
    t.SetPosition(p);
}

void APG_TouchMove::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("speedMove", speedMove);
    r.Field("MoveXLeftLimit", MoveXLeftLimit);
    r.Field("MoveXRightLimit", MoveXRightLimit);
    r.Field("startPosY", startPosY);
    r.Field("animator", animator);
}

}  // namespace wumple
