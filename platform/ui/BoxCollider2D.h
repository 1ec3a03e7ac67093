// A rectangular 2D collider: the object's UI rect, or a box of its own size centred on it.
#pragma once

#include "platform/ui/Collider2D.h"

namespace wumple::platform {

class BoxCollider2D : public Collider2D {
    WUMPLE_COMPONENT(BoxCollider2D)
public:
    Vec2 size{};    // canvas units; (0,0) takes the object's rect
    Vec2 offset{};  // canvas units, y up, from the rect's centre

    Rect ScreenRect() const override;
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
