/*
 * Projects a point in the room through the main camera and centres this object's RectTransform on
 * the result, again on each LateUpdate so that it follows both point and camera.
 */
#include "tutorial/TutorialWorldTarget.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

void TutorialWorldTarget::LateUpdate() {
    auto* rt = gameObject()->GetComponent<platform::RectTransform>();
    const platform::Canvas* canvas = rt ? rt->canvas() : nullptr;
    const platform::Camera* cam = point ? platform::Camera::Main(*gameObject()->scene()) : nullptr;
    if (!canvas || !cam) return;
    // In the canvas's own units, so any screen shape lines up.
    const platform::Rect units = canvas->UnitRect();
    const platform::Vec3 p = cam->WorldToScreenPoint(point->transform().position() + offset,
                                                     static_cast<int>(units.width), static_cast<int>(units.height));
    // At or behind the camera the projection means nothing on screen, so the target keeps its last
    // place.
    if (p.z <= 0) return;
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    // Measured from the canvas centre, with y flipped. On an 800 by 600 canvas, p at (500, 200)
    // gives (100, 100).
    rt->anchoredPosition = {p.x - units.width * 0.5f, units.height * 0.5f - p.y};
}

void TutorialWorldTarget::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("point", point);
    r.Field("offset", offset);
}

}  // namespace wumple
