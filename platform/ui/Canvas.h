// Root of a screen-space UI tree: covers the whole screen and scales its layout units to pixels.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

// Final: the layout and hit test look it up by exact type for speed.
class Canvas final : public Component {
    WUMPLE_COMPONENT(Canvas)
public:
    // Layouts are authored at this size; by default the canvas scales so that its height fits
    // the screen height (wider screens show more canvas units across), and on a screen narrower
    // than that (a phone held upright) so that its width fits, so nothing is ever cut off.
    Vec2 referenceResolution{1280, 720};
    bool useFixedScale = false;
    float scaleFactor = 1.0f;  // pixels per canvas unit when useFixedScale
    int sortingOrder = 0;      // higher draws on top and is hit first

    // Pixels per canvas unit right now.
    float Scale() const;
    // The canvas in its own units: origin bottom-left, y up.
    Rect UnitRect() const;
    // The whole screen in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenSize() const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnAdoptedByScene() override { OnEnable(); }
    void OnDisable() override;
};

}  // namespace wumple::platform
