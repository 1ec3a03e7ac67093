// A full-screen dimming layer with a hole: it swallows the pointer everywhere except inside the
// hole, where the pointer reaches whatever is beneath (a tutorial spotlight).
#pragma once

#include "platform/ui/Graphic.h"

namespace wumple::platform {

class RectTransform;

class CutoutOverlay : public Graphic {
    WUMPLE_COMPONENT(CutoutOverlay)
public:
    CutoutOverlay() { color = Color(0, 0, 0, 0.6f); }

    // The hole follows this rect when set; otherwise it is holeRect (screen pixels).
    RectTransform* holeTarget = nullptr;
    Rect holeRect{};

    Rect HoleScreenRect() const;
    // Covers the whole screen whatever its own rect.
    bool HitTest(Vec2 point, const Rect& screenRect) const override;

    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
