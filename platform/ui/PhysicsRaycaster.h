// Put on the camera: while active and enabled, pointers that hit no UI reach the 3D colliders
// under them through the main camera.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

struct RaycastHit;

class PhysicsRaycaster : public Component {
    WUMPLE_COMPONENT(PhysicsRaycaster)
public:
    float maxDistance = 1000;
    bool hitTriggers = true;
    std::string tag;  // empty: every collider

    // The nearest collider under a screen point, through the scene's main camera.
    bool Raycast(Vec2 screen, RaycastHit& hit) const;

    void OnEnable() override;
    void OnAdoptedByScene() override { OnEnable(); }
    void OnDisable() override;
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
