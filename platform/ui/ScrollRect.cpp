/*
 * Scrolls by shifting the content's anchoredPosition against the view, which is this object's own
 * placement. No scroll position is stored: normalizedPosition measures it from the two screen
 * rects, and Place performs the inverse. Setting a position and dragging both compare the
 * measurement before and after, and notify listeners only if it differs.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace wumple::platform {

namespace {
// How far the content can travel past the view along each axis, in pixels.
Vec2 Range(const Rect& view, const Rect& c) { return {c.width - view.width, c.height - view.height}; }
}  // namespace

Vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {};
    Rect view = RectTransform::PlacementOf(*gameObject()).ScreenRect();
    Rect c = content->ScreenRect();
    Vec2 range = Range(view, c);
    // With the view at y 100, the content at y 0 and a range of 400, the position is 100 / 400 =
    // 0.25.
    return {range.x > 0 ? Clamp01((view.x - c.x) / range.x) : 0.0f,
            range.y > 0 ? Clamp01((view.y - c.y) / range.y) : 0.0f};
}

void ScrollRect::Place(Vec2 p, bool alongX, bool alongY) {
    // Callers must have checked content. The correction is the wanted screen edge minus the
    // present one, divided by the content's own scale to get its units. An axis without range
    // aligns the start edges.
    Rect view = RectTransform::PlacementOf(*gameObject()).ScreenRect();
    Rect c = content->ScreenRect();
    Vec2 range = Range(view, c);
    float s = content->CanvasScale();
    // Screen y runs down, canvas y up.
    if (alongX) content->anchoredPosition.x += (view.x - Clamp01(p.x) * std::max(0.0f, range.x) - c.x) / s;
    if (alongY) content->anchoredPosition.y -= (view.y - Clamp01(p.y) * std::max(0.0f, range.y) - c.y) / s;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    if (!content) return;
    Vec2 before = normalizedPosition();
    // Both axes are placed whatever the horizontal and vertical flags say; those only limit drags.
    Place(p, true, true);
    if (Vec2 now = normalizedPosition(); !(now == before)) onValueChanged.Invoke(now);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) { dragging_ = content && IsActiveAndEnabled(); }

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!content || !IsActiveAndEnabled()) return;
    Vec2 before = normalizedPosition();
    content->MoveByScreenDelta({horizontal ? e.delta.x : 0.0f, vertical ? e.delta.y : 0.0f});
    // No overscroll: pin the content back inside its range. Measured before clamping so that a
    // drag past the end stays at the end.
    Rect view = RectTransform::PlacementOf(*gameObject()).ScreenRect();
    Rect c = content->ScreenRect();
    Vec2 range = Range(view, c);
    // Content pulled 40 px below the view's top with a range of 400 gives -0.1, which Place clamps
    // to 0, moving it back up by 40.
    Vec2 raw{range.x > 0 ? (view.x - c.x) / range.x : 0.0f, range.y > 0 ? (view.y - c.y) / range.y : 0.0f};
    Place(raw, horizontal, vertical);
    if (Vec2 now = normalizedPosition(); !(now == before)) onValueChanged.Invoke(now);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("content", content);
    r.Field("horizontal", horizontal);
    r.Field("vertical", vertical);
    r.Op("SetNormalizedPosition", 2, [this](const OpArgs& a, std::string& error) -> std::string {
        float x = 0, y = 0;
        if (!detail::ParseArg(a[0], x) || !detail::ParseArg(a[1], y)) {
            error = "expects x y";
            return {};
        }
        SetNormalizedPosition({x, y});
        return {};
    });
}

}  // namespace wumple::platform
