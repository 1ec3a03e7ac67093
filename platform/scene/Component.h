// Base of every behaviour on a scene object: lifecycle hooks, app events, pointer and physics
// events, timed sequences and the registry of named fields and operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/scene/Reflect.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {

class GameObject;
class Scene;
struct Services;
class Collider;
class Collider2D;
struct PointerEvent;
struct Collision;

class Component {
public:
    Component() = default;
    // Copies made by Instantiate carry the enabled flag and the subclass's fields; the runtime
    // state (lifecycle, sequences, owner) starts fresh.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual std::string_view TypeName() const = 0;
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // Fields and operations reachable by name. Overrides call the base first.
    virtual void Reflect(Reflector& r);

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // App events, delivered to every active, enabled component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Pointer events, delivered to active, enabled components of the object the pointer hit (UI
    // or 3D collider). Return value of WantsPointer: whether this component handles them at all.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool HandlesPointer() const { return false; }
    virtual bool HandlesDrag() const { return false; }

    // Physics events, to components on the objects of both colliders.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // The object survived a scene change and now lives in a new scene: components that register
    // with per-scene systems (colliders, graphics, canvases) register again. Only called on
    // components that are active and enabled.
    virtual void OnAdoptedByScene() {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool IsActiveAndEnabled() const;

    GameObject* gameObject() const { return owner_; }
    Scene& scene() const;
    Services& services() const;

    // Runs the sequence now up to its first wait, then once per frame. Returns an id for
    // StopSequence; 0 when the component is not active (nothing runs, as on a real engine).
    SequenceId StartSequence(Sequence seq);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceId id) const;

    uint64_t creationOrder() const { return order_; }
    bool isDestroyed() const { return destroyed_; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed_ = false;
    uint64_t order_ = 0;
};

// Declares the type name and copy of a component class; put it first in the class body.
#define WUMPLE_COMPONENT(Type)                                                             \
public:                                                                                    \
    static constexpr std::string_view kTypeName = #Type;                                   \
    std::string_view TypeName() const override { return kTypeName; }                       \
    std::unique_ptr<::wumple::platform::Component> CloneComponent() const override {       \
        return std::make_unique<Type>(*this);                                              \
    }

template <class T>
    requires std::is_base_of_v<Component, T>
void Reflector::Field(std::string_view name, T*& p) {
    FieldInfo f{std::string(name), FieldKind::ComponentRef, nullptr, {}, {}};
    f.getRefs = [&p] { return std::vector<void*>{static_cast<Component*>(p)}; };
    f.setRefs = [&p](const std::vector<void*>& v) {
        p = v.empty() ? nullptr : dynamic_cast<T*>(static_cast<Component*>(v[0]));
    };
    fields.push_back(std::move(f));
}

template <class T>
    requires std::is_base_of_v<Component, T>
void Reflector::Field(std::string_view name, std::vector<T*>& list) {
    FieldInfo f{std::string(name), FieldKind::ComponentRefList, nullptr, {}, {}};
    f.getRefs = [&list] {
        std::vector<void*> out;
        for (T* p : list) out.push_back(static_cast<Component*>(p));
        return out;
    };
    f.setRefs = [&list](const std::vector<void*>& v) {
        list.clear();
        for (void* p : v) list.push_back(p ? dynamic_cast<T*>(static_cast<Component*>(p)) : nullptr);
    };
    fields.push_back(std::move(f));
}

}  // namespace wumple::platform
