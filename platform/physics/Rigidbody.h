// A body the physics world moves: gravity, velocity, forces and impulses, resting on colliders.
// Colliders on its object and on its descendants move with it. A kinematic body is moved only by
// code (its transform or MovePosition) but still pushes dynamic bodies and raises events.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

enum class ForceMode {
    Force,           // newtons, spread over the next step
    Acceleration,    // like Force, ignoring mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, ignoring mass
};

class Rigidbody : public Component {
    WUMPLE_COMPONENT(Rigidbody)
public:
    float mass = 1.0f;
    Vec3 velocity{};
    Vec3 angularVelocity{};  // radians per second about a world axis; spins the object only
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f;
    float angularDrag = 0.05f;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Moves the body to a world position (rotation) at the next physics step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    Vec3 position() const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnAdoptedByScene() override { OnEnable(); }
    void OnDisable() override;

private:
    friend class SimplePhysicsWorld;
    float inverseMass() const { return isKinematic ? 0.0f : 1.0f / std::max(mass, 1e-4f); }
    Vec3 pendingAcceleration_{};  // from Force and Acceleration, applied over the next step
    Vec3 movePosition_{};
    Quat moveRotation_{};
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vec3 impactVelocity_{};  // before this step's contacts took their share
    Vec3 shift_{};           // contact push-out gathered during one solve
};

}  // namespace wumple::platform
