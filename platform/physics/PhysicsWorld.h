// The collision layer behind an interface, so that a full physics engine could replace ours.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

class Scene;
class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    // Colliders and bodies register themselves while they are active and enabled.
    virtual void Add(Collider* c) = 0;
    virtual void Remove(Collider* c) = 0;
    virtual void AddBody(Rigidbody*) {}
    virtual void RemoveBody(Rigidbody*) {}
    // Nearest hit along the ray within maxDistance; a non-empty tag only hits colliders whose
    // object has that tag. A ray that starts inside a collider does not hit that collider.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, std::string_view tag = {},
                         bool hitTriggers = true) = 0;
    // Every hit along the ray, nearest first, into hits (cleared first); returns the count.
    virtual int RaycastAll(const Ray& /*ray*/, float /*maxDistance*/, std::vector<RaycastHit>& hits,
                           std::string_view /*tag*/ = {}, bool /*hitTriggers*/ = true) {
        hits.clear();
        return 0;
    }
    // Colliders touching the sphere, into out (cleared first); returns the count.
    virtual int OverlapSphere(Vec3 /*center*/, float /*radius*/, std::vector<Collider*>& out,
                              std::string_view /*tag*/ = {}, bool /*hitTriggers*/ = true) {
        out.clear();
        return 0;
    }
    // Moves dynamic bodies, then delivers trigger and collision events from this frame's overlaps.
    virtual void Step(double dt) = 0;
    Vec3 gravity{0, -9.81f, 0};
};

std::unique_ptr<PhysicsWorld> CreatePhysicsWorld(Scene& scene);

}  // namespace wumple::platform
