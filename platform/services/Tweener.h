// Tweens of scale, anchored position and rotation with delays and easing, stepped in frame time.
#pragma once

namespace wumple::platform {

class Tweener {
public:
    virtual ~Tweener() = default;
    virtual void Step(double dt) = 0;
};

}  // namespace wumple::platform
