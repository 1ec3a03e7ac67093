// Local transform of a scene object (position, rotation, scale relative to the parent) and the
// world-space views derived from the parent chain.
#pragma once

#include "platform/math/Math.h"

namespace wumple::platform {

class GameObject;

// Only local values are stored, so moving a parent moves its children without touching them.
// World-space getters walk the parents on each call; keep the result when it is needed repeatedly.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};

    Mat4 LocalMatrix() const { return Mat4::TRS(localPosition, localRotation, localScale); }
    Mat4 WorldMatrix() const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 lossyScale() const;
    Vec3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { localRotation = Quat::Euler(e); }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }

    // delta is in the parent's space and is not turned by this object's own rotation.
    void Translate(Vec3 delta) { localPosition += delta; }
    // Multiplying on the right turns about the object's own axes.
    void Rotate(Vec3 eulerDeg) { localRotation = localRotation * Quat::Euler(eulerDeg); }
    void LookAt(Vec3 target, Vec3 up = Vec3::Up());

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().MultiplyPoint(world); }
    // Applies rotation alone, so unlike TransformPoint the result ignores position and scale and
    // keeps its length.
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    GameObject* gameObject() const { return owner_; }

private:
    friend class GameObject;
    GameObject* owner_;
};

}  // namespace wumple::platform
