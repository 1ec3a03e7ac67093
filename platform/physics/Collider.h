// Base of the 3D colliders (sphere, box, capsule): the shape's placement on its object and the
// trigger flag. Colliders register with the scene's physics world while active and enabled.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace wumple::platform {

enum class ColliderShape { Sphere, Box, Capsule };

struct WorldShape;
class Rigidbody;

class Collider : public Component {
public:
    Vec3 center{};        // in the object's local space
    bool isTrigger = false;

    virtual ColliderShape shape() const = 0;
    // The shape placed in the world by the object's transform; false for a shape the world cannot
    // test (it is then ignored by queries and events).
    virtual bool GetWorldShape(WorldShape& /*out*/) const { return false; }
    // The enabled body on this object or the nearest ancestor that has one; null for a static
    // collider.
    Rigidbody* attachedRigidbody() const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
};

// One contact of a collision: the other collider, a point and the normal towards this object.
struct ContactPoint {
    Vec3 point{};
    Vec3 normal{};
};

struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity{};  // this side's velocity minus the other's, just before contact
};

}  // namespace wumple::platform
