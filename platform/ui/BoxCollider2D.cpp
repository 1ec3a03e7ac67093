/*
 * Works out the box in canvas units and lets the placement turn it into pixels, so size and offset
 * scale with the canvas.
 */
#include "platform/ui/BoxCollider2D.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace wumple::platform {

Rect BoxCollider2D::ScreenRect() const {
    UiPlacement p = RectTransform::PlacementOf(*gameObject());
    Rect& u = p.units;
    if (size.x > 0 || size.y > 0) {
        Vec2 c = u.Center();
        // A rect {100, 100, 200, 50} with size (40, 20) becomes {180, 115, 40, 20}.
        u = {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
    }
    u.x += offset.x;
    u.y += offset.y;
    return p.ScreenRect();
}

void BoxCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("size", size);
    r.Field("offset", offset);
}

}  // namespace wumple::platform
