#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace wumple::platform {

Rect Graphic::ScreenRect() const { return RectTransform::PlacementOf(*gameObject()).ScreenRect(); }

void Graphic::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
}

}  // namespace wumple::platform
