// A box collider, oriented with its object; the size scales per axis.
#pragma once

#include "platform/physics/Collider.h"

namespace wumple::platform {

class BoxCollider : public Collider {
    WUMPLE_COMPONENT(BoxCollider)
public:
    Vec3 size{1, 1, 1};

    ColliderShape shape() const override { return ColliderShape::Box; }
    bool GetWorldShape(WorldShape& out) const override;
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
