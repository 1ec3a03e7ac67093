// Base of the 3D colliders (sphere, box, capsule): the shape's placement on its object and the
// trigger flag. Colliders register with the scene's physics world while active and enabled.
#pragma once

#include <cstring>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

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
    void OnAdoptedByScene() override { OnEnable(); }
    void OnDisable() override;

protected:
    // Placing a shape costs more than a ray test, and most colliders never move: the last shape is
    // kept and reused while the world matrix, the centre and the shape's numbers are unchanged.
    template <class Make>
    void PlaceShape(WorldShape& out, float p0, float p1, float p2, float p3, Make make) const;

private:
    struct ShapeKey {
        Mat4 world;
        Vec3 center;
        float params[4];
    };
    mutable ShapeKey placedKey_{};
    mutable WorldShape placed_{};
    mutable bool hasPlaced_ = false;
};

// One contact of a collision: a point and the normal towards this object.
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

template <class Make>
void Collider::PlaceShape(WorldShape& out, float p0, float p1, float p2, float p3, Make make) const {
    ShapeKey key{gameObject()->transform().WorldMatrix(), center, {p0, p1, p2, p3}};
    static_assert(sizeof(ShapeKey) == sizeof(float) * 23, "ShapeKey is compared byte by byte");
    if (!hasPlaced_ || std::memcmp(&key, &placedKey_, sizeof key) != 0) {
        placed_ = make(key.world);
        placedKey_ = key;
        hasPlaced_ = true;
    }
    out = placed_;
}

}  // namespace wumple::platform
