/*
 * Collects pushes and moves from game code and registers the body with the scene's physics world
 * while it is enabled. Lasting pushes gather in pendingAcceleration_ and moves wait behind flags
 * until the world's next Step consumes them, whereas impulses change velocity at once.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

// Kinematic bodies ignore pushes in any mode. With mass 2, a force of 10 adds 5 to
// pendingAcceleration_ as Force, or 5 to velocity as Impulse; the other two modes add the full 10.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: pendingAcceleration_ += force * inverseMass(); break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity += force * inverseMass(); break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::MovePosition(Vec3 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(Quat q) {
    moveRotation_ = q.Normalized();
    hasMoveRotation_ = true;
}

Vec3 Rigidbody::position() const { return gameObject()->transform().position(); }

void Rigidbody::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("mass", mass);
    r.Field("velocity", velocity);
    r.Field("angularVelocity", angularVelocity);
    r.Field("useGravity", useGravity);
    r.Field("isKinematic", isKinematic);
    r.Field("drag", drag);
    r.Field("angularDrag", angularDrag);
    // Adapts a three-number call to a text operation; the body is touched only if all three
    // arguments parse.
    auto vec3Op = [this](auto apply) {
        return [this, apply](const OpArgs& a, std::string& error) -> std::string {
            Vec3 v;
            if (!detail::ParseArg(a[0], v.x) || !detail::ParseArg(a[1], v.y) || !detail::ParseArg(a[2], v.z)) {
                error = "expects three numbers";
                return {};
            }
            apply(*this, v);
            return {};
        };
    };
    r.Op("AddImpulse", 3, vec3Op([](Rigidbody& b, Vec3 v) { b.AddForce(v, ForceMode::Impulse); }));
    r.Op("MovePosition", 3, vec3Op([](Rigidbody& b, Vec3 v) { b.MovePosition(v); }));
}

void Rigidbody::OnEnable() { scene().physics().AddBody(this); }

void Rigidbody::OnDisable() {
    scene().physics().RemoveBody(this);
    // Drops queued work so that enabling the body again does not replay old forces or moves;
    // velocity is kept.
    pendingAcceleration_ = {};
    hasMovePosition_ = hasMoveRotation_ = false;
}

}  // namespace wumple::platform
