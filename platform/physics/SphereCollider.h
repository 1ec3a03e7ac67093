// A ball-shaped collider; the radius grows with the largest scale of its object.
#pragma once

#include "platform/physics/Collider.h"

namespace wumple::platform {

class SphereCollider : public Collider {
    WUMPLE_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    ColliderShape shape() const override { return ColliderShape::Sphere; }
    bool GetWorldShape(WorldShape& out) const override;
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
