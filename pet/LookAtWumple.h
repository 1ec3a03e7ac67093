// Keeps an object turned towards the main camera.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class LookAtWumple : public platform::Component {
    WUMPLE_COMPONENT(LookAtWumple)
public:
    void LateUpdate() override;
};

}  // namespace wumple
