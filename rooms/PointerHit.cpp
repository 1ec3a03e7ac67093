/*
 * Turns a press into the collider under it, by a ray from the main camera that reaches 1000 units;
 * anything farther counts as no hit.
 */
#include "rooms/PointerHit.h"

#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Scene.h"

namespace wumple {

platform::Collider* PressedCollider(const platform::Component& watcher) {
    const platform::Services& sv = watcher.services();
    // Tested first because watchers ask on each update: without a press, the camera lookup and the
    // raycast are skipped.
    if (!sv.input || !sv.input->GetPointerDown()) return nullptr;
    platform::Scene& scene = watcher.scene();
    platform::Camera* cam = platform::Camera::Main(scene);
    if (!cam) return nullptr;
    const int w = sv.screen ? sv.screen->width : 1280;
    const int h = sv.screen ? sv.screen->height : 720;
    platform::RaycastHit hit;
    if (!scene.physics().Raycast(cam->ScreenPointToRay(sv.input->pointerPosition(), w, h), 1000, hit)) return nullptr;
    return hit.collider;
}

}  // namespace wumple
