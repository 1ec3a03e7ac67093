#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace wumple::platform {

namespace {

// The nearest object, self or ancestor, with an active, enabled component that takes the
// pointer (drag: that takes drags).
GameObject* Receiver(GameObject* obj, bool drag) {
    for (GameObject* o = obj; o; o = o->parent()) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components())
            if (c->IsActiveAndEnabled() && (drag ? c->HandlesDrag() : c->HandlesPointer())) return o;
    }
    return nullptr;
}

int Depth(const GameObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
}

// Whether a comes before b in hierarchy (draw) order: parents before children, earlier siblings
// before later ones.
bool HierarchyBefore(const GameObject* a, const GameObject* b) {
    int da = Depth(a), db = Depth(b);
    const GameObject* x = a;
    const GameObject* y = b;
    for (int d = da; d > db; --d) x = x->parent();
    for (int d = db; d > da; --d) y = y->parent();
    if (x == y) return da < db;
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->siblingIndex() < y->siblingIndex();
}

}  // namespace

// Top-most raycast target in a subtree whose parent placement is `parent`. Children draw over
// their parent and later siblings over earlier ones, so they are tried in reverse.
GameObject* EventSystem::HitTree(GameObject* o, const UiPlacement& parent, Vec2 point, bool isRoot) const {
    if (!o->activeInHierarchy()) return nullptr;
    UiPlacement here = parent;
    bool clips = false;
    if (!isRoot) {
        // Type names rather than casts: this runs for every UI object on every pointer sample.
        for (auto& c : o->components()) {
            std::string_view type = c->TypeName();
            // A nested canvas is a root of its own (or hidden when disabled).
            if (type == Canvas::kTypeName) return nullptr;
            if (type == RectTransform::kTypeName && !c->isDestroyed())
                here.units = static_cast<const RectTransform*>(c.get())->RectIn(parent.units);
            if (type == ScrollRect::kTypeName && !c->isDestroyed()) clips = true;
        }
    }
    // A scrolling view shows its content only inside its own rect: what is scrolled out of it
    // is not there to press.
    const auto& kids = o->children();
    if (!clips || here.ScreenRect().Contains(point))
        for (std::size_t i = kids.size(); i-- > 0;)
            if (GameObject* hit = HitTree(kids[i].get(), here, point, false)) return hit;
    auto it = graphics_.find(o);
    if (it == graphics_.end()) return nullptr;
    Rect screen = here.ScreenRect();
    // Several graphics on one object all answer for that object: their order does not matter.
    for (const Graphic* g : it->second)
        if (g->raycastTarget && g->IsActiveAndEnabled() && g->HitTest(point, screen)) return o;
    return nullptr;
}

void EventSystem::Handle::Set(GameObject* g) {
    obj = g;
    order = g ? g->creationOrder() : 0;
    checked = true;
}

EventSystem::EventSystem(Scene& scene) : scene_(scene) {}
EventSystem::~EventSystem() = default;

void EventSystem::Validate(Handle& h) const {
    h.checked = true;
    if (!h.obj) return;
    // Alive if a component of the scene still belongs to it. Only then is the pointer safe to
    // follow, to rule out a new object at a freed address.
    for (Component* c : scene_.components())
        if (c->gameObject() == h.obj) {
            if (h.obj->creationOrder() != h.order) break;
            return;
        }
    h.Clear();
    h.checked = true;
}

GameObject* EventSystem::Live(Handle& h) const {
    if (h.obj && !h.checked) Validate(h);
    return h.obj;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    // It may have been destroyed since it was pressed (a scan, only while something is selected).
    Validate(selected_);
    return selected_.obj;
}

void EventSystem::SetSelectedGameObject(GameObject* g) { selected_.Set(g); }

void EventSystem::Process(const Input& input) {
    const auto& samples = input.samples();
    if (samples.empty()) return;
    // Objects are freed only at the end of a frame: what was alive then stays so until then.
    for (PointerState& p : pointers_) p.hover.checked = p.press.checked = p.drag.checked = false;
    for (const PointerSample& s : samples) HandleSample(s);
}

void EventSystem::HandleSample(const PointerSample& s) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const PointerState& p) { return p.id == s.pointerId; });
    if (it == pointers_.end()) {
        pointers_.push_back({});
        it = pointers_.end() - 1;
        it->id = s.pointerId;
    }
    // Only this function adds pointer states and handlers cannot reach it, so p stays put.
    PointerState& p = *it;
    p.touch = s.touch;

    Hit hit = Raycast(s.position);
    if (s.pointerId == 0) overUI_ = hit.ui || hit.blocked;

    PointerEvent e;
    e.position = s.position;
    e.delta = p.hasPosition ? s.position - p.position : Vec2{};
    e.pointerId = s.pointerId;
    e.touch = s.touch;
    e.currentObject = hit.object;
    e.hit3D = hit.hit3D;
    if (hit.hit3D) {
        e.collider = hit.world.collider;
        e.worldPosition = hit.world.point;
        e.worldNormal = hit.world.normal;
    }
    p.position = s.position;
    p.hasPosition = true;

    GameObject* target = Receiver(hit.object, false);
    // A finger only hovers while it is down.
    if (!s.touch || s.action == PointerAction::Down || p.pressed) SetHover(p, target, e);

    switch (s.action) {
        case PointerAction::Down: {
            // A press without a release before it (a lost up): end the old one quietly.
            if (p.pressed) Release(p, e, nullptr);
            if (hit.blocked && openDropdown_) openDropdown_->Hide();
            p.pressed = true;
            p.dragging = p.dragBegun = false;
            p.pressPosition = s.position;
            p.press.Set(target);
            p.drag.Set(Receiver(hit.object, true));
            selected_.Set(hit.ui);
            e.pressPosition = s.position;
            e.pointerPress = p.press.obj;
            e.pointerDrag = p.drag.obj;
            Deliver(p.press.obj, &Component::OnPointerDown, e);
            break;
        }
        case PointerAction::Move:
            if (p.pressed) DragMove(p, e);
            break;
        case PointerAction::Up:
            if (p.pressed) {
                if (!(e.delta == Vec2{})) DragMove(p, e);
                Release(p, e, target);
            }
            if (s.touch) SetHover(p, nullptr, e);
            break;
    }
}

void EventSystem::DragMove(PointerState& p, PointerEvent& e) {
    e.pressPosition = p.pressPosition;
    e.pointerPress = Live(p.press);
    e.pointerDrag = Live(p.drag);
    if (!p.dragging && (e.position - p.pressPosition).Length() > dragThreshold) {
        p.dragging = true;
        e.dragging = true;
        if (e.pointerDrag && e.pointerDrag->activeInHierarchy()) {
            p.dragBegun = true;
            Deliver(e.pointerDrag, &Component::OnBeginDrag, e);
        }
    }
    e.dragging = p.dragging;
    if (p.dragBegun) Deliver(e.pointerDrag, &Component::OnDrag, e);
}

void EventSystem::Release(PointerState& p, PointerEvent& e, GameObject* clickTarget) {
    e.pressPosition = p.pressPosition;
    e.pointerPress = Live(p.press);
    e.pointerDrag = Live(p.drag);
    e.dragging = p.dragging;
    GameObject* press = e.pointerPress;
    GameObject* drag = p.dragBegun ? e.pointerDrag : nullptr;
    bool click = !p.dragging && press && clickTarget == press;
    p.pressed = p.dragging = p.dragBegun = false;
    p.press.Clear();
    p.drag.Clear();
    Deliver(press, &Component::OnPointerUp, e);
    if (click) Deliver(press, &Component::OnPointerClick, e);
    if (drag) Deliver(drag, &Component::OnEndDrag, e);
}

void EventSystem::SetHover(PointerState& p, GameObject* target, PointerEvent& e) {
    // Comparing is safe without a check: target is alive, so a match on both is the same object.
    if (target ? p.hover.obj == target && p.hover.order == target->creationOrder() : !p.hover.obj) return;
    GameObject* old = Live(p.hover);
    p.hover.Set(target);
    Deliver(old, &Component::OnPointerExit, e);
    Deliver(target, &Component::OnPointerEnter, e);
}

void EventSystem::Deliver(GameObject* obj, Handler fn, const PointerEvent& e) {
    if (!obj) return;
    // Objects are not freed during the frame; a handler may still switch things off or add
    // components, so check before every call and index rather than iterate.
    const auto& comps = obj->components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (!obj->activeInHierarchy()) return;
        Component* c = comps[i].get();
        if (c->IsActiveAndEnabled()) (c->*fn)(e);
    }
}

EventSystem::Hit EventSystem::Raycast(Vec2 screen) const {
    Hit hit;
    hit.ui = RaycastUI(screen, hit.blocked);
    hit.object = hit.ui;
    if (hit.ui || hit.blocked) return hit;
    for (PhysicsRaycaster* r : raycasters_) {
        if (!r->IsActiveAndEnabled()) continue;
        RaycastHit h;
        if (r->Raycast(screen, h)) {
            hit.world = h;
            hit.hit3D = true;
            hit.object = h.collider->gameObject();
        }
        break;
    }
    return hit;
}

GameObject* EventSystem::RaycastUI(Vec2 screen) const {
    bool blocked = false;
    return RaycastUI(screen, blocked);
}

GameObject* EventSystem::RaycastUI(Vec2 screen, bool& blocked) const {
    blocked = false;
    // An open list sits over everything and swallows presses elsewhere until it closes.
    if (openDropdown_ && openDropdown_->IsActiveAndEnabled()) {
        if (openDropdown_->Contains(screen)) return openDropdown_->gameObject();
        blocked = true;
        return nullptr;
    }
    if (canvases_.empty()) return nullptr;
    std::vector<Canvas*> order = CanvasesInDrawOrder();
    for (std::size_t i = order.size(); i-- > 0;) {
        Canvas* c = order[i];
        UiPlacement root{c->UnitRect(), c->Scale(), c->ScreenSize().y};
        if (GameObject* g = HitTree(c->gameObject(), root, screen, true)) return g;
    }
    return nullptr;
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    CanvasesInDrawOrder(out);
    return out;
}

void EventSystem::CanvasesInDrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* c : canvases_)
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // Insertion sort: stable, allocation-free, and there are only ever a handful of canvases.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0; --j) {
            Canvas* a = out[j - 1];
            Canvas* b = out[j];
            bool swap = a->sortingOrder != b->sortingOrder ? b->sortingOrder < a->sortingOrder
                                                           : HierarchyBefore(b->gameObject(), a->gameObject());
            if (!swap) break;
            std::swap(out[j - 1], out[j]);
        }
}

void EventSystem::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void EventSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

void EventSystem::AddRaycaster(PhysicsRaycaster* r) {
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}
void EventSystem::RemoveRaycaster(PhysicsRaycaster* r) { std::erase(raycasters_, r); }

void EventSystem::SetOpenDropdown(Dropdown* d) {
    if (openDropdown_ == d) return;
    Dropdown* old = openDropdown_;
    openDropdown_ = d;
    if (old) old->Hide();
}

void EventSystem::ClearOpenDropdown(Dropdown* d) {
    if (openDropdown_ == d) openDropdown_ = nullptr;
}

void EventSystem::AddGraphic(const Graphic* g) {
    auto& list = graphics_[g->gameObject()];
    if (std::find(list.begin(), list.end(), g) == list.end()) list.push_back(g);
}

void EventSystem::RemoveGraphic(const Graphic* g) {
    auto it = graphics_.find(g->gameObject());
    if (it == graphics_.end()) return;
    std::erase(it->second, g);
    if (it->second.empty()) graphics_.erase(it);
}

void EventSystem::AddCollider2D(Collider2D* c) {
    if (!Registered2D(c)) colliders2D_.push_back(c);
}

// A pair whose collider goes away ends without an exit: the collider may be on its way out.
void EventSystem::RemoveCollider2D(Collider2D* c) {
    std::erase(colliders2D_, c);
    std::erase_if(pairs2D_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

bool EventSystem::Registered2D(const Collider2D* c) const {
    return std::find(colliders2D_.begin(), colliders2D_.end(), c) != colliders2D_.end();
}

void EventSystem::StepTriggers2D() {
    if (colliders2D_.size() < 2 && pairs2D_.empty()) return;
    std::vector<Rect> rects;
    rects.reserve(colliders2D_.size());
    for (Collider2D* c : colliders2D_) rects.push_back(c->ScreenRect());
    std::vector<Pair> now;
    for (std::size_t i = 0; i < colliders2D_.size(); ++i)
        for (std::size_t j = i + 1; j < colliders2D_.size(); ++j)
            if ((colliders2D_[i]->isTrigger || colliders2D_[j]->isTrigger) && rects[i].Overlaps(rects[j]))
                now.push_back({colliders2D_[i], colliders2D_[j]});

    auto contains = [](const std::vector<Pair>& list, const Pair& p) {
        return std::any_of(list.begin(), list.end(), [&](const Pair& q) { return q.Same(p); });
    };
    std::vector<Pair> exits, enters;
    for (const Pair& p : pairs2D_)
        if (!contains(now, p)) exits.push_back(p);
    for (const Pair& p : now)
        if (!contains(pairs2D_, p)) enters.push_back(p);
    // Stored before anything is told, so that a handler switching a collider off is seen.
    pairs2D_ = std::move(now);
    for (const Pair& p : exits) {
        DeliverTrigger(p.a, p.b, false);
        DeliverTrigger(p.b, p.a, false);
    }
    for (const Pair& p : enters) {
        DeliverTrigger(p.a, p.b, true);
        DeliverTrigger(p.b, p.a, true);
    }
}

void EventSystem::DeliverTrigger(Collider2D* self, Collider2D* other, bool enter) {
    GameObject* obj = self->gameObject();
    const auto& comps = obj->components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (!Registered2D(self) || !Registered2D(other)) return;
        Component* c = comps[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter2D(*other);
        else
            c->OnTriggerExit2D(*other);
    }
}

}  // namespace wumple::platform
