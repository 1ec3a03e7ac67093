// Helpers for the physics tests: shapes from a compact description and a component that records
// the physics events it receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::platform::testing {

// dims: sphere (radius), box (size), capsule (radius, height, direction).
struct ShapeSpec {
    ColliderShape type = ColliderShape::Sphere;
    // The defaults describe a sphere of radius 0.5. Which components count depends on type: a
    // sphere reads only x, a box reads all three, and a capsule takes its direction from z.
    Vec3 dims{0.5f, 0, 0};
    Vec3 position{};
    Vec3 euler{};
    Vec3 scale{1, 1, 1};
};

// Adds the one collider that matches the spec and returns it as its base type. With setPose false
// the spec's position, euler and scale are ignored, so an object the caller has already placed
// stays where it is.
inline Collider* AddShape(GameObject* obj, const ShapeSpec& s, bool setPose = true) {
    if (setPose) {
        obj->transform().localPosition = s.position;
        obj->transform().localRotation = Quat::Euler(s.euler);
        obj->transform().localScale = s.scale;
    }
    switch (s.type) {
        case ColliderShape::Sphere: {
            auto* c = obj->AddComponent<SphereCollider>();
            c->radius = s.dims.x;
            return c;
        }
        case ColliderShape::Box: {
            auto* c = obj->AddComponent<BoxCollider>();
            c->size = s.dims;
            return c;
        }
        case ColliderShape::Capsule: {
            auto* c = obj->AddComponent<CapsuleCollider>();
            c->radius = s.dims.x;
            c->height = s.dims.y;
            // The direction travels as a float inside dims and is cut back to an int here; small
            // whole numbers survive that unchanged.
            c->direction = static_cast<int>(s.dims.z);
            return c;
        }
    }
    // Reached only when type matches no case above; obj then has no new collider, though its pose
    // may already be set.
    return nullptr;
}

inline ShapeSpec Sphere(float r, Vec3 pos = {}) { return {ColliderShape::Sphere, {r, 0, 0}, pos}; }
inline ShapeSpec Box(Vec3 size, Vec3 pos = {}, Vec3 euler = {}) { return {ColliderShape::Box, size, pos, euler}; }
inline ShapeSpec Capsule(float r, float h, int dir, Vec3 pos = {}, Vec3 euler = {}) {
    return {ColliderShape::Capsule, {r, h, static_cast<float>(dir)}, pos, euler};
}

// Journals "id:Hook:otherObject" and keeps the collisions it was handed.
class EventLog : public Component {
    WUMPLE_COMPONENT(EventLog)
public:
    // Borrowed, not owned: it must outlive the events. Several logs can point at one vector, which
    // then shows the order of events across objects. Null turns journalling off, while the
    // collision lists below still fill.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    std::vector<Collision> enters, stays, exits;
    std::function<void(EventLog&, Collider&)> onTriggerEnter;

    void OnTriggerEnter(Collider& other) override {
        Note("TriggerEnter", other);
        // Runs after the note, so the callback finds its own event already in the journal.
        if (onTriggerEnter) onTriggerEnter(*this, other);
    }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider);
        enters.push_back(c);
    }
    // Stays go into the list only, so the journal holds nothing but enters and exits.
    void OnCollisionStay(const Collision& c) override { stays.push_back(c); }
    void OnCollisionExit(const Collision& c) override {
        Note("CollisionExit", *c.collider);
        exits.push_back(c);
    }

private:
    // With id "a", entering a trigger on an object named "floor" adds "a:TriggerEnter:floor".
    void Note(const char* hook, const Collider& other) {
        if (journal) journal->push_back(id + ":" + hook + ":" + other.gameObject()->name());
    }
};

}  // namespace wumple::platform::testing
