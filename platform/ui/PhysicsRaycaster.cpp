/*
 * Casts a ray from the main camera through a screen point into the physics world, for pointers the
 * UI neither takes nor blocks.
 */
#include "platform/ui/PhysicsRaycaster.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace wumple::platform {

bool PhysicsRaycaster::Raycast(Vec2 screen, RaycastHit& hit) const {
    Camera* cam = Camera::Main(scene());
    if (!cam) return false;
    const Screen* s = services().screen;
    Ray ray = cam->ScreenPointToRay(screen, s ? s->width : 1280, s ? s->height : 720);
    // A hit needs a collider, because EventSystem::Raycast follows that pointer unchecked.
    return scene().physics().Raycast(ray, maxDistance, hit, tag, hitTriggers) && hit.collider;
}

// With several registered, the event system asks the first enabled one and stops there, even on a
// miss.
void PhysicsRaycaster::OnEnable() { scene().eventSystem().AddRaycaster(this); }
void PhysicsRaycaster::OnDisable() { scene().eventSystem().RemoveRaycaster(this); }

void PhysicsRaycaster::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("maxDistance", maxDistance);
    r.Field("hitTriggers", hitTriggers);
    r.Field("tag", tag);
}

}  // namespace wumple::platform
