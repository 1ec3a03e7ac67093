/*
 * Derives the canvas scale and rects from the current screen size on each call, with nothing
 * cached, so a resize needs no notice. While enabled, the canvas is registered with its scene's
 * event system.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace wumple::platform {

Vec2 Canvas::ScreenSize() const {
    const Screen* s = gameObject() ? services().screen : nullptr;
    return s ? Vec2{float(s->width), float(s->height)} : Vec2{1280, 720};
}

float Canvas::Scale() const {
    float s = scaleFactor;
    if (!useFixedScale) {
        const Vec2 screen = ScreenSize();
        s = referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1.0f;
        // The smaller ratio wins: with a 1280x720 reference, a 1920x1080 screen gives 1.5, and
        // 720x1280 gives 0.5625, from the width.
        if (referenceResolution.x > 0) s = std::min(s, screen.x / referenceResolution.x);
    }
    // UnitRect divides by this, so zero, tiny and negative scales fall back to 1.
    return s > 1e-6f ? s : 1.0f;
}

Rect Canvas::UnitRect() const {
    Vec2 size = ScreenSize() / Scale();
    return {0, 0, size.x, size.y};
}

Rect Canvas::ScreenRect() const {
    Vec2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

void Canvas::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("referenceResolution", referenceResolution);
    r.Field("useFixedScale", useFixedScale);
    r.Field("scaleFactor", scaleFactor);
    r.Field("sortingOrder", sortingOrder);
    r.Op("Scale", 0, [this](const OpArgs&, std::string&) { return detail::FormatFloat(Scale()); });
}

void Canvas::OnEnable() { scene().eventSystem().AddCanvas(this); }
void Canvas::OnDisable() { scene().eventSystem().RemoveCanvas(this); }

}  // namespace wumple::platform
