// The tapping game's clock; a tapped clock adds its seconds here.
#pragma once

#include "minigames/MiniGameTimer.h"

namespace wumple {

class HP_Timer : public MiniGameTimer {
    WUMPLE_COMPONENT(HP_Timer)
};

}  // namespace wumple
