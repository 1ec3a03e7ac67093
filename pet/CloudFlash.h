// Makes a UI element call for attention: its outline blinks on and off for as long as it lives.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class CloudFlash : public platform::Component {
    WUMPLE_COMPONENT(CloudFlash)
public:
    platform::Component* outline = nullptr;  // the outline graphic, switched by its enabled flag
    float speedFlash = 2;                    // seconds per switch

    platform::Sequence FlashSequence();

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
