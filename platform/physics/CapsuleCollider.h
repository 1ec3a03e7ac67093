// A capsule collider (a pill): radius, total height end to end, and the local axis it runs along.
#pragma once

#include "platform/physics/Collider.h"

namespace wumple::platform {

class CapsuleCollider : public Collider {
    WUMPLE_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;  // includes both rounded ends; below 2 * radius it is a ball
    int direction = 1;    // 0, 1, 2 = local X, Y, Z

    ColliderShape shape() const override { return ColliderShape::Capsule; }
    bool GetWorldShape(WorldShape& out) const override;
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
