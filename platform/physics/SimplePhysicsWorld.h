// Our own small collision layer: ray and sphere queries over a few dozen colliders, a handful of
// dynamic bodies that fall, slide and come to rest, and trigger and collision events.
//
// Events come from pairs of overlapping colliders of which at least one moves with a body
// (static against static is never checked). A collider that is disabled, deactivated or destroyed
// while touching something just leaves the pair set: no exit event is sent for it, and if it comes
// back while still overlapping the pair starts again with a fresh enter event.
//
// Contacts are inelastic with Coulomb friction; kinematic bodies push as if standing still. A
// frame longer than 0.1 s is simulated as 0.1 s, and fast bodies take substeps so they do not
// pass through thin shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/PhysicsWorld.h"

namespace wumple::platform {

class SimplePhysicsWorld final : public PhysicsWorld {
public:
    void Add(Collider* c) override;
    void Remove(Collider* c) override;
    void AddBody(Rigidbody* b) override;
    void RemoveBody(Rigidbody* b) override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, std::string_view tag = {},
                 bool hitTriggers = true) override;
    int RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits, std::string_view tag = {},
                   bool hitTriggers = true) override;
    int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, std::string_view tag = {},
                      bool hitTriggers = true) override;
    void Step(double dt) override;

    // Coulomb friction between touching bodies: enough for thrown things to slide a bit and stop.
    float friction = 0.4f;

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    bool IsRegistered(const Collider* c) const;

private:
    enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    struct Entry {
        Collider* collider;
        Rigidbody* body;  // null: static
        bool dynamic;
        bool trigger;
        WorldShape shape;
    };
    struct Pair {
        Collider* a;  // the one created first
        Collider* b;
        uint64_t keyA, keyB;
        bool trigger;
        uint32_t contactBegin, contactCount;  // into contacts_, normals towards a
        Vec3 relativeVelocity;                // a's minus b's
    };
    struct Event {
        EventKind kind;
        Pair pair;
    };

    void BuildEntries();
    void RefreshShapes();
    int SubstepCount(float dt) const;
    void Integrate(float h, float wholeStep, bool first);
    void Solve();
    void ShiftBody(Rigidbody* body, Vec3 delta);
    void FindPairs();
    void Dispatch();
    void Deliver(const Event& e, bool sideA);
    bool Accepts(const Collider* c, std::string_view tag, bool hitTriggers) const;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    // Per-step scratch, kept between steps so a steady scene allocates nothing.
    std::vector<Entry> entries_;
    std::vector<Pair> previous_, current_;
    std::vector<ContactPoint> contacts_;
    std::vector<Event> events_;
    Collision collision_;
    bool stepping_ = false;
};

}  // namespace wumple::platform
