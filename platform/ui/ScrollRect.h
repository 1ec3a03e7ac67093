// A scrolling view: its own rect is the window, `content` the larger rect moved behind it by
// drags. Other widgets on the content (buttons) forward drags here so the list still scrolls.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace wumple::platform {

class RectTransform;

class ScrollRect : public Component {
    WUMPLE_COMPONENT(ScrollRect)
public:
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    UiEvent<Vec2> onValueChanged;

    // 0 shows the start of the content (left, top), 1 its end (right, bottom). An axis along
    // which the content fits inside the view stays at 0.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    bool isDragging() const { return dragging_; }

    bool HandlesDrag() const override { return true; }
    // Public so that a child widget can hand its drag over.
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnDisable() override { dragging_ = false; }
    void Reflect(Reflector& r) override;

private:
    // Moves the content so that the given axes sit at p (clamped to 0..1).
    void Place(Vec2 p, bool alongX, bool alongY);
    bool dragging_ = false;
};

}  // namespace wumple::platform
