// A slide of the memories album: a tap opens its picture full screen, unless it is locked.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class FullScreenPhoto;

class Slide : public platform::Component {
    WUMPLE_COMPONENT(Slide)
public:
    FullScreenPhoto* fullScreen = nullptr;      // found among the parents at tap time
    platform::GameObject* lockImage = nullptr;  // the lock overlay

    void PickSlider();

    void Start() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const platform::PointerEvent&) override { PickSlider(); }
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
