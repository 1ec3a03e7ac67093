/*
 * Builds the world-space sphere from the local center and radius with the matrix PlaceShape hands
 * back, and exposes the radius to reflection.
 */
#include "platform/physics/SphereCollider.h"

namespace wumple::platform {

bool SphereCollider::GetWorldShape(WorldShape& out) const {
    PlaceShape(out, radius, 0, 0, 0, [this](const Mat4& m) { return MakeSphereShape(m, center, radius); });
    return true;
}

void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius);
}

}  // namespace wumple::platform
