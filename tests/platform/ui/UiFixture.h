// Helpers for UI tests: a 1280x720 canvas at scale 1, rects placed by screen pixels, a
// component that journals every pointer event it gets, and pointer input.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/TestEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace wumple::platform::testing {

// Pins obj's rect at a screen rect, for a parent filling the screen at scale 1.
inline RectTransform* PlaceAt(GameObject* obj, Rect r) {
    auto* rt = obj->GetComponent<RectTransform>();
    if (!rt) rt = obj->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->anchoredPosition = {r.x, -r.y};
    rt->sizeDelta = {r.width, r.height};
    return rt;
}

inline GameObject* AddCanvas(Scene& s, const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* o = s.CreateObject(name);
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
}

// An image at a screen rect: a raycast target with no handler of its own.
inline GameObject* AddImage(Scene& s, GameObject* parent, const std::string& name, Rect r) {
    GameObject* o = s.CreateObject(name, parent);
    PlaceAt(o, r);
    o->AddComponent<Image>();
    return o;
}

// Journals "id:Event" for every pointer event; optionally moves its own rect when dragged.
class PointerProbe : public Component {
    WUMPLE_COMPONENT(PointerProbe)
public:
    std::vector<std::string>* journal = nullptr;
    std::string id;
    bool drags = false;
    bool moveOnDrag = false;
    std::vector<Vec2> dragDeltas;
    std::function<void(const char*)> onEvent;  // runs after journaling

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return drags; }
    void OnPointerDown(const PointerEvent&) override { Note("Down"); }
    void OnPointerUp(const PointerEvent&) override { Note("Up"); }
    void OnPointerClick(const PointerEvent&) override { Note("Click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("Enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("Exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("BeginDrag"); }
    void OnDrag(const PointerEvent& e) override {
        dragDeltas.push_back(e.delta);
        if (moveOnDrag) gameObject()->GetComponent<RectTransform>()->MoveByScreenDelta(e.delta);
        Note("Drag");
    }
    void OnEndDrag(const PointerEvent&) override { Note("EndDrag"); }
    void Note(const char* what) {
        if (journal) journal->push_back(id + ":" + what);
        if (onEvent) onEvent(what);
    }
};

inline PointerProbe* AddProbe(GameObject* o, std::vector<std::string>& journal, const std::string& id) {
    auto* p = o->AddComponent<PointerProbe>();
    p->journal = &journal;
    p->id = id;
    return p;
}

struct UiTest : TestEngine {
    void Pointer(PointerAction a, Vec2 p, int id = 0, bool touch = false) {
        engine.input().QueuePointer(a, p, id, touch);
    }
    // Press and release at one spot in one frame.
    void Tap(Vec2 p) {
        Pointer(PointerAction::Down, p);
        Pointer(PointerAction::Up, p);
        Frames(1);
    }
    EventSystem& events() { return scene().eventSystem(); }
};

using Journal = std::vector<std::string>;

}  // namespace wumple::platform::testing
