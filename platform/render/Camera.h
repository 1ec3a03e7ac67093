// A perspective or orthographic camera; the first enabled camera tagged "MainCamera" is the main one.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

class Scene;

class Camera : public Component {
    WUMPLE_COMPONENT(Camera)
public:
    float fieldOfView = 50.0f;  // vertical, degrees
    // A view narrower than this (a phone held upright) widens its vertical angle to keep the
    // width this aspect shows, so what is left and right of the middle stays in view; 0: never.
    float keepWidthOfAspect = 16.0f / 9.0f;
    float nearClip = 0.1f;
    float farClip = 200.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half height in world units
    int depth = 0;                  // higher draws later

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    // Ray from the camera through a screen point (pixels, origin top-left) of a view of the given size.
    Ray ScreenPointToRay(Vec2 screen, int width, int height) const;
    // Screen pixel of a world point; z is the depth in front of the camera (negative: behind).
    Vec3 WorldToScreenPoint(Vec3 world, int width, int height) const;

    // The scene's main camera, or null.
    static Camera* Main(const Scene& scene);
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
