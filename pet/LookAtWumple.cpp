/*
 * Re-aims the object on each LateUpdate; without a main camera it keeps the rotation it had.
 */
#include "pet/LookAtWumple.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void LookAtWumple::LateUpdate() {
    if (platform::Camera* cam = platform::Camera::Main(scene()))
        gameObject()->transform().LookAt(cam->gameObject()->transform().position());
}

}  // namespace wumple
