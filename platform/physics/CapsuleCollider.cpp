#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/Geometry.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

bool CapsuleCollider::GetWorldShape(WorldShape& out) const {
    out = MakeCapsuleShape(gameObject()->transform().WorldMatrix(), center, radius, height, direction);
    return true;
}

void CapsuleCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius);
    r.Field("height", height);
    r.Field("direction", direction);
}

}  // namespace wumple::platform
