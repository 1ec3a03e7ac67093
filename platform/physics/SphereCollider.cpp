#include "platform/physics/SphereCollider.h"

#include "platform/physics/Geometry.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

bool SphereCollider::GetWorldShape(WorldShape& out) const {
    out = MakeSphereShape(gameObject()->transform().WorldMatrix(), center, radius);
    return true;
}

void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius);
}

}  // namespace wumple::platform
