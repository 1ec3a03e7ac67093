/*
 * Builds view and projection matrices from the owning object's transform and the camera's fields,
 * and uses them to convert between pixels and world space. Both conversions flip y, because pixels
 * count down from the top while clip space counts up.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

Mat4 Camera::ViewMatrix() const {
    const Transform& t = gameObject()->transform();
    return Mat4::View(t.position(), t.rotation());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic)
        return Mat4::Orthographic(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                  orthographicSize, nearClip, farClip);
    float fov = fieldOfView;
    if (keepWidthOfAspect > 0 && aspect > 0 && aspect < keepWidthOfAspect) {
        // The visible half width is the half-angle's tangent times the aspect, so the tangent
        // grows by the factor the aspect shrank. With 50 degrees, 16:9 and a square view, 0.466
        // becomes 0.829, an angle of about 79 degrees.
        const float half = std::tan(fieldOfView * 0.5f * kPi / 180.0f) * keepWidthOfAspect / aspect;
        fov = 2.0f * std::atan(half) * 180.0f / kPi;
    }
    return Mat4::Perspective(fov, aspect, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 screen, int width, int height) const {
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    float nx = width > 0 ? 2.0f * screen.x / float(width) - 1.0f : 0;
    float ny = height > 0 ? 1.0f - 2.0f * screen.y / float(height) : 0;
    Mat4 inv = (ProjectionMatrix(aspect) * ViewMatrix()).Inverse();
    // Unprojects the pixel at both ends of clip depth, so the ray starts on the near plane, not at
    // the camera's position.
    Vec3 nearP = inv.MultiplyPoint({nx, ny, -1});
    Vec3 farP = inv.MultiplyPoint({nx, ny, 1});
    return {nearP, (farP - nearP).Normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, int width, int height) const {
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    Mat4 vp = ProjectionMatrix(aspect) * ViewMatrix();
    const float* m = vp.m;
    float x = m[0] * world.x + m[4] * world.y + m[8] * world.z + m[12];
    float y = m[1] * world.x + m[5] * world.y + m[9] * world.z + m[13];
    float w = m[3] * world.x + m[7] * world.y + m[11] * world.z + m[15];
    // A point level with a perspective camera has w near 0; the small value keeps the division
    // finite. Behind the camera w is negative and mirrors x and y, so check the sign of the
    // returned z before using them.
    if (std::fabs(w) < 1e-9f) w = 1e-9f;
    float nx = x / w, ny = y / w;
    Vec3 local = ViewMatrix().MultiplyPoint(world);
    // The camera looks along negative z in view space, hence the sign change for depth.
    return {(nx + 1) * 0.5f * float(width), (1 - ny) * 0.5f * float(height), -local.z};
}

Camera* Camera::Main(const Scene& scene) {
    Camera* fallback = nullptr;
    for (Component* c : scene.components()) {
        auto* cam = dynamic_cast<Camera*>(c);
        if (!cam || !cam->IsActiveAndEnabled()) continue;
        if (cam->gameObject()->CompareTag("MainCamera")) return cam;
        // Without a tagged camera, the first active one in component order is used.
        if (!fallback) fallback = cam;
    }
    return fallback;
}

void Camera::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("fieldOfView", fieldOfView);
    r.Field("keepWidthOfAspect", keepWidthOfAspect);
    r.Field("orthographic", orthographic);
    r.Field("orthographicSize", orthographicSize);
}

}  // namespace wumple::platform
