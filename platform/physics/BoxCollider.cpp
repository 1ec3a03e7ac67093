#include "platform/physics/BoxCollider.h"

#include "platform/physics/Geometry.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

bool BoxCollider::GetWorldShape(WorldShape& out) const {
    out = MakeBoxShape(gameObject()->transform().WorldMatrix(), center, size);
    return true;
}

void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("size", size);
}

}  // namespace wumple::platform
