// A directional light (the sun or the room light); the first enabled one lights the scene.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

class Light : public Component {
    WUMPLE_COMPONENT(Light)
public:
    Color color = Color::White();
    float intensity = 1.0f;  // the day/night cycle turns this down
    // Shines along the object's forward (+Z).
    void Reflect(Reflector& r) override {
        Component::Reflect(r);
        r.Field("intensity", intensity);
        r.Field("color", color);
    }
};

}  // namespace wumple::platform
