// Keeps a tutorial target of the canvas over a thing in the room (the gift, the sponge, the
// shower, the pet), also while the camera moves in for the bath.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class TutorialWorldTarget : public platform::Component {
    WUMPLE_COMPONENT(TutorialWorldTarget)
public:
    platform::GameObject* point = nullptr;
    platform::Vec3 offset{};  // from the point, in the room

    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
