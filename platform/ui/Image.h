// A sprite (or a flat colour without one) filling its rect, optionally partly filled as a bar
// or a radial clock.
#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace wumple::platform {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
    WUMPLE_COMPONENT(Image)
public:
    SpritePtr sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keeps the sprite's proportions inside the rect (centred) instead of stretching it.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);

    // Where the sprite is drawn on the screen: the rect, or the centred part of it with the
    // sprite's aspect when preserveAspect is set.
    Rect DrawRect() const;

    void Reflect(Reflector& r) override;

private:
    float fillAmount_ = 1.0f;  // 0..1
};

}  // namespace wumple::platform
