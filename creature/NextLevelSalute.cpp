/*
 * Works once a frame on two objects: the centre of objectA's screen rectangle becomes a ray from
 * the main camera, and objectB is put `distance` along that ray.
 */
#include "creature/NextLevelSalute.h"

#include "platform/render/Camera.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

void NextLevelSalute::LateUpdate() {
    if (!objectA || !objectB) return;
    platform::Camera* cam = platform::Camera::Main(scene());
    const platform::Screen* screen = services().screen;
    if (!cam || !screen) return;
    // The centre is taken anew each frame, so a moved icon or a resized window needs no extra
    // handling.
    const platform::Vec2 at = platform::RectTransform::PlacementOf(*objectA).ScreenRect().Center();
    const platform::Ray ray = cam->ScreenPointToRay(at, screen->width, screen->height);
    objectB->transform().SetPosition(ray.origin + ray.direction * distance);
}

void NextLevelSalute::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("objectA", objectA);
    r.Field("objectB", objectB);
    r.Field("distance", distance);
}

}  // namespace wumple
