// Routes the pointer to the top-most UI target first and to 3D colliders second, turning each
// frame's pointer samples into press, release, click, hover and drag events; also reports the
// overlaps of screen-space 2D triggers.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/PhysicsWorld.h"

namespace wumple::platform {

class Scene;
class Input;
class GameObject;
class Component;
class Canvas;
class Collider2D;
class Dropdown;
class Graphic;
class PhysicsRaycaster;
struct PointerSample;
struct UiPlacement;
struct PointerEvent;

class EventSystem {
public:
    explicit EventSystem(Scene& scene);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem();

    // Called by the engine once a frame, before Start and Update.
    void Process(const Input& input);
    // The UI object the last pointer press landed on (null after a press outside the UI).
    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* g);
    // Whether the primary pointer is over a UI raycast target (as of its last sample).
    bool IsPointerOverGameObject() const { return overUI_; }

    // Pixels a pressed pointer must travel before it counts as a drag.
    float dragThreshold = 5;

    // The top-most UI raycast target at a screen point, or null.
    GameObject* RaycastUI(Vec2 screen) const;
    // Canvases bottom first: by sortingOrder, then hierarchy order.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // The same into a list the caller keeps, so a drawer allocates nothing frame to frame.
    void CanvasesInDrawOrder(std::vector<Canvas*>& out) const;
    Dropdown* openDropdown() const { return openDropdown_; }

    // Delivers OnTriggerEnter2D / OnTriggerExit2D for 2D pairs that started or stopped
    // overlapping. Called by the engine after the physics step.
    void StepTriggers2D();

    // Components keep these lists themselves while active and enabled.
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    void AddRaycaster(PhysicsRaycaster* r);
    void RemoveRaycaster(PhysicsRaycaster* r);
    void AddGraphic(const Graphic* g);
    void RemoveGraphic(const Graphic* g);
    void AddCollider2D(Collider2D* c);
    void RemoveCollider2D(Collider2D* c);
    // One list is open at a time; opening another closes the first.
    void SetOpenDropdown(Dropdown* d);
    void ClearOpenDropdown(Dropdown* d);

private:
    // A remembered object; objects can be destroyed between frames, so a handle is checked
    // against the scene before it is used again.
    struct Handle {
        GameObject* obj = nullptr;
        uint64_t order = 0;
        bool checked = false;  // known alive this frame
        void Set(GameObject* g);
        void Clear() { *this = {}; }
    };
    struct PointerState {
        int id = 0;
        bool touch = false;
        bool hasPosition = false;
        bool pressed = false;
        bool dragging = false;    // past the threshold since the press
        bool dragBegun = false;   // OnBeginDrag was delivered
        Vec2 position{}, pressPosition{};
        Handle hover, press, drag;
    };
    struct Hit {
        GameObject* ui = nullptr;       // the UI raycast target's object
        bool blocked = false;           // swallowed without a target (outside an open dropdown)
        GameObject* object = nullptr;   // ui, or the 3D collider's object
        bool hit3D = false;
        RaycastHit world;
    };
    using Handler = void (Component::*)(const PointerEvent&);

    void HandleSample(const PointerSample& s);
    Hit Raycast(Vec2 screen) const;
    GameObject* RaycastUI(Vec2 screen, bool& blocked) const;
    GameObject* HitTree(GameObject* o, const UiPlacement& parent, Vec2 point, bool isRoot) const;
    void DragMove(PointerState& p, PointerEvent& e);
    void Release(PointerState& p, PointerEvent& e, GameObject* clickTarget);
    void SetHover(PointerState& p, GameObject* target, PointerEvent& e);
    void Deliver(GameObject* obj, Handler fn, const PointerEvent& e);
    void DeliverTrigger(Collider2D* self, Collider2D* other, bool enter);
    bool Registered2D(const Collider2D* c) const;
    // The handle's object if it still exists (checked at most once a frame), else null.
    GameObject* Live(Handle& h) const;
    void Validate(Handle& h) const;

    Scene& scene_;
    std::vector<PointerState> pointers_;
    mutable Handle selected_;
    bool overUI_ = false;
    std::vector<Canvas*> canvases_;
    // Enabled graphics by object: the hit test looks there instead of casting components.
    std::unordered_map<const GameObject*, std::vector<const Graphic*>> graphics_;
    std::vector<PhysicsRaycaster*> raycasters_;
    Dropdown* openDropdown_ = nullptr;
    std::vector<Collider2D*> colliders2D_;
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        bool Same(const Pair& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
    };
    std::vector<Pair> pairs2D_;
};

}  // namespace wumple::platform
