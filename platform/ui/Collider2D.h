// Base of the screen-space 2D colliders: a rect on the screen that reports trigger overlaps
// with other 2D colliders (a dragged icon over a drop zone).
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

class Collider2D : public Component {
public:
    // Pairs where at least one side is a trigger report OnTriggerEnter2D / OnTriggerExit2D.
    bool isTrigger = false;

    // Where it is now, in screen pixels.
    virtual Rect ScreenRect() const = 0;

    void OnEnable() override;
    void OnAdoptedByScene() override { OnEnable(); }
    void OnDisable() override;
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
