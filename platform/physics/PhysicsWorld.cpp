#include "platform/physics/PhysicsWorld.h"

namespace wumple::platform {

namespace {
// Placeholder until the collision layer lands.
class NullPhysicsWorld final : public PhysicsWorld {
public:
    void Add(Collider*) override {}
    void Remove(Collider*) override {}
    bool Raycast(const Ray&, float, RaycastHit&, std::string_view, bool) override { return false; }
    void Step(double) override {}
};
}  // namespace

std::unique_ptr<PhysicsWorld> CreatePhysicsWorld(Scene&) { return std::make_unique<NullPhysicsWorld>(); }

}  // namespace wumple::platform
