/*
 * Lists the graphic with the event system while enabled, so that pointer hit tests can find it.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace wumple::platform {

Rect Graphic::ScreenRect() const { return RectTransform::PlacementOf(*gameObject()).ScreenRect(); }

// May run again on adoption by a scene; AddGraphic skips a graphic already listed.
void Graphic::OnEnable() { scene().eventSystem().AddGraphic(this); }
void Graphic::OnDisable() { scene().eventSystem().RemoveGraphic(this); }

void Graphic::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
}

}  // namespace wumple::platform
