/*
 * Moves a kinematic shot by hand, then casts a ray over the stretch flown since the last check. A
 * hit calls React on the CameraMan above the collider, and any hit, old age or leaving the field
 * ends the shot through Gone.
 */
#include "creature/Bullet.h"

#include "platform/scene/GameObject.h"

#include "creature/CameraMan.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Scene.h"

namespace wumple {

void Bullet::OnEnable() { last_ = gameObject()->transform().position(); }

void Bullet::Update() {
    auto* body = gameObject()->GetComponent<platform::Rigidbody>();
    if (!body || !body->isKinematic) return;
    platform::Transform& t = gameObject()->transform();
    t.SetPosition(t.position() + body->velocity * static_cast<float>(services().time->deltaTime));
}

void Bullet::LateUpdate() {
    if (gone_) return;
    const platform::Vec3 now = gameObject()->transform().position();
    const platform::Vec3 path = now - last_;
    const float length = path.Length();
    platform::RaycastHit hit;
    // A shot that has not moved has no direction, and path / length would divide by zero.
    if (length > 1e-5f &&
        scene().physics().Raycast(platform::Ray{last_, path / length}, length, hit, kEnemyTag)) {
        if (auto* cm = hit.collider->gameObject()->GetComponentInParent<CameraMan>()) cm->React();
        return Gone();
    }
    // The next sweep starts where this one stopped, so the stretches join without gaps.
    last_ = now;
    age_ += static_cast<float>(services().time->deltaTime);
    if (age_ >= bulletLife || now.z < minZ) Gone();
}

void Bullet::Gone() {
    // Should LateUpdate still be called after Destroy, this flag keeps the shot from hitting a
    // second time.
    gone_ = true;
    scene().Destroy(gameObject());
}

void Bullet::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("bulletLife", bulletLife);
    r.Field("minZ", minZ);
}

}  // namespace wumple
