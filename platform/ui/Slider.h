// A horizontal slider: a value between min and max, set by pressing or dragging along it.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace wumple::platform {

class Slider : public Selectable {
    WUMPLE_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    // Always within min..max (rounded when wholeNumbers), even after the range changed.
    float value() const { return Constrain(value_); }
    // Clamps; the listeners hear only a real change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
    // 0 at min, 1 at max.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Reflect(Reflector& r) override;

private:
    float Constrain(float v) const;
    void SetFromPointer(Vec2 screen);
    float value_ = 0;
};

}  // namespace wumple::platform
