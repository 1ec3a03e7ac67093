// Carries the end story's "new game" across the change of scene: one object that survives every
// change, read by the main scene's age on its first frame.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ResetGame : public platform::Component {
    WUMPLE_COMPONENT(ResetGame)
public:
    bool IsEnd = false;  // a new game was asked for

    void Awake() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
