/*
 * Works out where a UI object sits by climbing to the nearest Canvas or the root, then applying
 * each RectTransform's anchors on the way back down. PlacementOf drives that recursion and RectIn
 * does one step of it, all in canvas units with y up. UiPlacement::ScreenRect converts to pixels
 * only at the end. Nothing is cached, so a changed field takes effect on the next query.
 */
#include "platform/ui/RectTransform.h"

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace wumple::platform {

namespace {
// By exact type name, not a cast: placement runs up the tree for every rect asked for.
template <class T>
const T* Exact(const GameObject& o) {
    for (auto& c : o.components())
        if (c->TypeName() == T::kTypeName && !c->isDestroyed()) return static_cast<const T*>(c.get());
    return nullptr;
}
}  // namespace

Rect UiPlacement::ScreenRect() const {
    // Flipping y turns the rect's top edge into its origin: y 10, height 20 and scale 2 on a 720
    // px screen give 720 - 60 = 660.
    return {units.x * scale, screenHeight - (units.y + units.height) * scale, units.width * scale,
            units.height * scale};
}

Rect RectTransform::RectIn(const Rect& p) const {
    float ax0 = p.x + anchorMin.x * p.width, ax1 = p.x + anchorMax.x * p.width;
    float ay0 = p.y + anchorMin.y * p.height, ay1 = p.y + anchorMax.y * p.height;
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    // With the default fields in a 200x100 parent the pivot lands at (100, 50), so the rect is
    // {50, 0, 100, 100}.
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

UiPlacement RectTransform::PlacementOf(const GameObject& obj) {
    // A Canvas ends the climb, so a RectTransform on the same object has no effect on the
    // placement.
    if (const Canvas* c = Exact<Canvas>(obj)) return {c->UnitRect(), c->Scale(), c->ScreenSize().y};
    UiPlacement p;
    if (obj.parent()) {
        p = PlacementOf(*obj.parent());
    } else {
        const Screen* s = obj.scene()->services().screen;
        float w = s ? float(s->width) : 1280, h = s ? float(s->height) : 720;
        p = {{0, 0, w, h}, 1, h};
    }
    if (const RectTransform* rt = Exact<RectTransform>(obj)) p.units = rt->RectIn(p.units);
    return p;
}

Rect RectTransform::ScreenRect() const { return PlacementOf(*gameObject()).ScreenRect(); }

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

float RectTransform::CanvasScale() const {
    const Canvas* c = canvas();
    return c ? c->Scale() : 1.0f;
}

void RectTransform::MoveByScreenDelta(Vec2 delta) {
    float s = CanvasScale();
    // At scale 2 a drag of (10, 6) pixels adds (5, -3) units.
    anchoredPosition += Vec2{delta.x / s, -delta.y / s};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("anchorMin", anchorMin);
    r.Field("anchorMax", anchorMax);
    r.Field("pivot", pivot);
    r.Field("anchoredPosition", anchoredPosition);
    r.Field("sizeDelta", sizeDelta);
}

}  // namespace wumple::platform
