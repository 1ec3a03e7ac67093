/*
 * Builds the box's world shape through the base class's cache, keyed on size, and reflects size
 * after the base fields.
 */
#include "platform/physics/BoxCollider.h"

namespace wumple::platform {

bool BoxCollider::GetWorldShape(WorldShape& out) const {
    PlaceShape(out, size.x, size.y, size.z, 0, [this](const Mat4& m) { return MakeBoxShape(m, center, size); });
    return true;
}

void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("size", size);
}

}  // namespace wumple::platform
