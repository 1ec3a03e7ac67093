// Placement of a UI object inside its parent's rect: anchors, pivot, position and size in canvas
// units, and the resulting rect on the screen.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

class Canvas;

// Where a UI object sits: its rect in canvas units (origin bottom-left, y up) and what turns
// that into screen pixels.
struct UiPlacement {
    Rect units;
    float scale = 1;           // pixels per canvas unit
    float screenHeight = 720;  // pixels
    Rect ScreenRect() const;
};

// Final: the layout and hit test look it up by exact type for speed.
class RectTransform final : public Component {
    WUMPLE_COMPONENT(RectTransform)
public:
    // Anchors are fractions of the parent rect (0,0 bottom-left, 1,1 top-right). Equal anchors
    // pin a point; apart they stretch the rect with the parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The point of this rect that anchoredPosition places, as a fraction of its size.
    Vec2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchor reference point (the spot within the anchors at the
    // pivot's fractions; simply the anchor point when the anchors are equal). Canvas units, y up.
    Vec2 anchoredPosition{};
    // Size minus the anchors' span: the size itself when the anchors are equal.
    Vec2 sizeDelta{100, 100};

    // This rect inside a parent rect, both in canvas units (origin bottom-left, y up).
    Rect RectIn(const Rect& parent) const;
    // In screen pixels, origin top-left, y down.
    Rect ScreenRect() const;
    // The nearest Canvas on this object or above, or null.
    Canvas* canvas() const;
    float CanvasScale() const;
    // Moves the rect by a screen-pixel offset (a drag delta).
    void MoveByScreenDelta(Vec2 delta);
    // Fills the parent rect exactly.
    void Stretch();

    // Placement of any object: the rect of its own RectTransform, its parent's when it has none,
    // the whole screen for a Canvas object. Outside any canvas one unit is one pixel.
    static UiPlacement PlacementOf(const GameObject& obj);

    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
