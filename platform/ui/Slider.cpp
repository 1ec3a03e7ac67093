/*
 * Turns the pointer's horizontal position into a value between two ends. Every stored value and
 * every read goes through Constrain, so the range can change without touching value_.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = Clamp(v, lo, hi);
    // The second clamp keeps rounding inside the range: in 0.5..3.5, 3.5 rounds to 4 and comes
    // back to 3.
    if (wholeNumbers) v = Clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::SetValue(float v) {
    // Compares with the constrained value: if 8 is stored and the maximum drops to 5, setting 5
    // notifies nobody.
    float before = value();
    value_ = Constrain(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Also works with the ends swapped: from 10 to 0, value 2.5 gives -7.5 / -10 = 0.75.
    return maxValue != minValue ? (value() - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, Clamp01(t))); }

void Slider::SetFromPointer(Vec2 screen) {
    Rect r = RectTransform::PlacementOf(*gameObject()).ScreenRect();
    if (r.width <= 0) return;
    SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractive()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractive()) SetFromPointer(e.position);
}

void Slider::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("minValue", minValue);
    r.Field("maxValue", maxValue);
    r.Field("wholeNumbers", wholeNumbers);
    r.Op("value", 0, [this](const OpArgs&, std::string&) { return detail::FormatFloat(value()); });
    r.Op("SetValue", this, &Slider::SetValue);
}

}  // namespace wumple::platform
