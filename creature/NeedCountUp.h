// A need moved linearly to a target over 1 / speed seconds of frame time, ending exactly on
// it, with its gauge following. Run on an always-active owner, so that hiding the control that
// started it (a menu, an attack) never leaves a need half-way.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

void StartNeedCountUp(platform::Component& owner, float& need, platform::Image* bar, float target, float speed);

}  // namespace wumple
