// The collision layer behind an interface, so that a full physics engine could replace ours.
#pragma once

#include <memory>
#include <string_view>

#include "platform/math/Math.h"

namespace wumple::platform {

class Scene;
class Collider;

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
    // Nearest hit along the ray within maxDistance; a non-empty tag only hits colliders whose
    // object has that tag.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, std::string_view tag = {},
                         bool hitTriggers = true) = 0;
    // Moves dynamic bodies, then delivers trigger and collision events from this frame's overlaps.
    virtual void Step(double dt) = 0;
    Vec3 gravity{0, -9.81f, 0};
};

std::unique_ptr<PhysicsWorld> CreatePhysicsWorld(Scene& scene);

}  // namespace wumple::platform
