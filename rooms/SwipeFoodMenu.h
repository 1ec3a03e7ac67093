// The arrow buttons of the food row: each press glides the row's scrollbar a step to one side.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Scrollbar;
}

namespace wumple {

class SwipeFoodMenu : public platform::Component {
    WUMPLE_COMPONENT(SwipeFoodMenu)
public:
    platform::Scrollbar* scrollbar = nullptr;
    float changeValue = 0.3f;  // scrollbar distance per press
    float speed = 0.05f;       // glide progress per second
    float scroll = 0;          // the value at the press
    float needValue = 0;       // where the glide goes

    void ArrowLeft();
    void ArrowRight();
    // A press does not stop a glide already under way: both write the value each frame.
    platform::Sequence Glide();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
