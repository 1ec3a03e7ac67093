// A scrollbar: a handle of a given size sliding along a track; value 0..1 is the handle's
// position from the start of the direction.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace wumple::platform {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable {
    WUMPLE_COMPONENT(Scrollbar)
public:
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1; the listeners hear only a real change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The handle's share of the track, 0..1.
    float size() const { return size_; }
    void SetSize(float s);

    // Where the handle is drawn, in screen pixels.
    Rect HandleScreenRect() const;

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Reflect(Reflector& r) override;

private:
    void SetFromPointer(Vec2 screen);
    bool horizontal() const {
        return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft;
    }
    // Directions running against screen axes (right to left, bottom to top).
    bool reversed() const {
        return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::BottomToTop;
    }
    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace wumple::platform
