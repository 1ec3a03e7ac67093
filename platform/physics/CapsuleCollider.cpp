/*
 * Builds the capsule's world shape through the base class's cache, keyed on radius, height and
 * direction, and reflects those three after the base fields.
 */
#include "platform/physics/CapsuleCollider.h"

namespace wumple::platform {

bool CapsuleCollider::GetWorldShape(WorldShape& out) const {
    PlaceShape(out, radius, height, static_cast<float>(direction), 0,
               [this](const Mat4& m) { return MakeCapsuleShape(m, center, radius, height, direction); });
    return true;
}

void CapsuleCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius);
    r.Field("height", height);
    r.Field("direction", direction);
}

}  // namespace wumple::platform
