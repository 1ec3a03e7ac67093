/*
 * Maps between a 0..1 value and a handle's place on the track. HandleScreenRect goes from value to
 * pixels and SetFromPointer goes back, so both must agree on handle length and reversal. Presses
 * and drags pass through SetFromPointer to SetValue, which clamps and notifies.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ReflectEnum.h"

namespace wumple::platform {

namespace {
// NaN becomes 0 because it compares unequal even to itself, so a stored NaN would make SetValue
// report a change every time.
float Unit(float v) { return std::isnan(v) ? 0.0f : Clamp01(v); }
}  // namespace

void Scrollbar::SetValue(float v) {
    float before = value_;
    value_ = Unit(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = Unit(v); }
void Scrollbar::SetSize(float s) { size_ = Unit(s); }

Rect Scrollbar::HandleScreenRect() const {
    Rect r = RectTransform::PlacementOf(*gameObject()).ScreenRect();
    float len = horizontal() ? r.width : r.height;
    float handle = len * size_;
    // Offset of the handle from the track's top-left edge, in screen pixels.
    float along = value_ * (len - handle);
    // On a 200 px track with size 0.2 the handle is 40 long. Value 0.25 puts it at 40, or at 200 -
    // 40 - 40 = 120 when reversed.
    if (reversed()) along = len - handle - along;
    if (horizontal()) return {r.x + along, r.y, handle, r.height};
    return {r.x, r.y + along, r.width, handle};
}

void Scrollbar::SetFromPointer(Vec2 screen) {
    Rect r = RectTransform::PlacementOf(*gameObject()).ScreenRect();
    float len = horizontal() ? r.width : r.height;
    float handle = len * size_;
    // A handle filling the track has nowhere to slide, and the division below would be by zero.
    if (len - handle <= 0) return;
    // Centre the handle on the pointer.
    float along = (horizontal() ? screen.x - r.x : screen.y - r.y) - handle * 0.5f;
    float t = along / (len - handle);
    SetValue(reversed() ? 1 - Clamp01(t) : t);
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractive()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(const PointerEvent& e) {
    if (IsInteractive()) SetFromPointer(e.position);
}

void Scrollbar::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Op("value", 0, [this](const OpArgs&, std::string&) { return detail::FormatFloat(value()); });
    r.Op("SetValue", this, &Scrollbar::SetValue);
    r.Op("size", 0, [this](const OpArgs&, std::string&) { return detail::FormatFloat(size()); });
    r.Op("SetSize", this, &Scrollbar::SetSize);
    ReflectEnum(r, "direction", direction, 4);
}

}  // namespace wumple::platform
