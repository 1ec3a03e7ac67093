/*
 * Derives world-space values by recursing up the parent chain on each call, caching nothing, and
 * converts world values back into the parent's space when setting them.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace wumple::platform {

Mat4 Transform::WorldMatrix() const {
    Mat4 local = LocalMatrix();
    GameObject* p = owner_->parent();
    return p ? p->transform().WorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    GameObject* p = owner_->parent();
    return p ? p->transform().WorldMatrix().MultiplyPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    GameObject* p = owner_->parent();
    localPosition = p ? p->transform().WorldMatrix().Inverse().MultiplyPoint(world) : world;
}

Quat Transform::rotation() const {
    GameObject* p = owner_->parent();
    // Normalizing at each level keeps rounding errors from growing with depth.
    return p ? (p->transform().rotation() * localRotation).Normalized() : localRotation;
}

void Transform::SetRotation(Quat world) {
    GameObject* p = owner_->parent();
    localRotation = p ? (p->transform().rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::lossyScale() const {
    GameObject* p = owner_->parent();
    // Combines scales only, ignoring rotations between levels.
    return p ? Scale(p->transform().lossyScale(), localScale) : localScale;
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation stays unchanged.
    if (dir.LengthSquared() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

}  // namespace wumple::platform
