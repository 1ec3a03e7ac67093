// Base of everything drawn on a canvas: a tint colour and whether it catches the pointer.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

class Graphic : public Component {
public:
    Color color = Color::White();
    // Raycast targets are what the pointer hits; one with no handler above it still stops the
    // pointer from reaching anything beneath, 3D included.
    bool raycastTarget = true;

    // Whether a screen point hits this graphic, given its screen rect.
    virtual bool HitTest(Vec2 point, const Rect& screenRect) const { return screenRect.Contains(point); }
    // In screen pixels (origin top-left).
    Rect ScreenRect() const;

    // Overrides call these first: the event system only tests objects with an enabled graphic.
    void OnEnable() override;
    void OnAdoptedByScene() override { OnEnable(); }
    void OnDisable() override;
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
