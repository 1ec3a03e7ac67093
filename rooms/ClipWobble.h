// Shows a clip player's clip on a room part: while a clip plays, the part rocks about its rest
// pose and settles by the clip's end (plates rattling, utensils swinging, the toy mouse).
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class ClipPlayer;
}

namespace wumple {

class ClipWobble : public platform::Component {
    WUMPLE_COMPONENT(ClipWobble)
public:
    platform::ClipPlayer* player = nullptr;  // null: the one on this object
    platform::Vec3 axis{0, 0, 1};
    float degrees = 12;  // rocking amplitude at the clip's start
    float hop = 0;       // how high the part hops, in its parent's units
    float swings = 3;    // rocks per clip

    void Start() override;
    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Vec3 restPosition_{};
    platform::Quat restRotation_{};
};

}  // namespace wumple
