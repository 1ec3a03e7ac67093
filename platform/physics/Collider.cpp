#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

void Collider::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("center", center);
    r.Field("isTrigger", isTrigger);
}

void Collider::OnEnable() { scene().physics().Add(this); }
void Collider::OnDisable() { scene().physics().Remove(this); }

}  // namespace wumple::platform
