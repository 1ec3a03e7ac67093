/*
 * Fits a sprite into its screen rect and keeps the fill amount within 0..1.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ui/ReflectEnum.h"

namespace wumple::platform {

// NaN becomes 0, so the stored amount is a number whatever the caller passes.
void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : Clamp01(v); }

Rect Image::DrawRect() const {
    Rect r = ScreenRect();
    if (!preserveAspect || !sprite || !sprite->texture || r.width <= 0 || r.height <= 0) return r;
    float sw = (sprite->uvMax.x - sprite->uvMin.x) * float(sprite->texture->width);
    float sh = (sprite->uvMax.y - sprite->uvMin.y) * float(sprite->texture->height);
    if (sw <= 0 || sh <= 0) return r;
    // The smaller ratio fits both sides: a 200x100 sprite in a 100x100 rect gives min(0.5, 1) =
    // 0.5, so it draws 100x50, 25 pixels down.
    float fit = std::min(r.width / sw, r.height / sh);
    float w = sw * fit, h = sh * fit;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("fillOrigin", fillOrigin);
    r.Field("fillClockwise", fillClockwise);
    r.Field("preserveAspect", preserveAspect);
    r.Op("fillAmount", 0, [this](const OpArgs&, std::string&) { return detail::FormatFloat(fillAmount()); });
    r.Op("SetFillAmount", this, &Image::SetFillAmount);
    ReflectEnum(r, "fillMethod", fillMethod, 3);
}

}  // namespace wumple::platform
