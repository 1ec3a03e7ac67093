// The creature mode's clock: the same clock as the pet's (seconds of this scene, total seconds
// over all runs and time away, the whole seconds away measured at start, the developer reset),
// under the mode's own name.
#pragma once

#include "core/TimeGame.h"

namespace wumple {

class ZB_TimeGame : public TimeGame {
    WUMPLE_COMPONENT(ZB_TimeGame)
};

}  // namespace wumple
