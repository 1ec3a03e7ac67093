// The gift-catching game's clock.
#pragma once

#include "minigames/MiniGameTimer.h"

namespace wumple {

class APG_Timer : public MiniGameTimer {
    WUMPLE_COMPONENT(APG_Timer)
};

}  // namespace wumple
