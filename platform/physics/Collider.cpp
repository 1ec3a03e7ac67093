/*
 * Ties a collider to its scene: enabling adds it to the scene's physics world and disabling
 * removes it.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

void Collider::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("center", center);
    r.Field("isTrigger", isTrigger);
}

void Collider::OnEnable() { scene().physics().Add(this); }
void Collider::OnDisable() { scene().physics().Remove(this); }

// Climbs from this object to the root; a disabled body does not end the search, so one higher up
// can still be found.
Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

}  // namespace wumple::platform
