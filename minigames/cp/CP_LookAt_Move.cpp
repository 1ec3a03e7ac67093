#include "minigames/cp/CP_LookAt_Move.h"

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"

namespace wumple {

void CP_LookAt_Move::Update() {
    platform::Transform& t = gameObject()->transform();
    const float dt = static_cast<float>(services().time->deltaTime);
    platform::Vec3 at = t.position() + t.right() * (speedMove * dt);
    if (LookAtTransform) {
        // A step along the tangent lands a little outside the circle; back onto it, or the pet
        // would drift out of the bubbles' reach over a long game (and faster at a low frame rate).
        const platform::Vec3 centre = LookAtTransform->transform().position();
        const float radius = (t.position() - centre).Length();
        const platform::Vec3 out = at - centre;
        if (out.Length() > 1e-6f) at = centre + out * (radius / out.Length());
        t.SetPosition(at);
        t.LookAt(centre, -platform::Vec3::Forward());
        return;
    }
    t.SetPosition(at);
}

void CP_LookAt_Move::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("LookAtTransform", LookAtTransform);
    r.Field("speedMove", speedMove);
}

}  // namespace wumple
