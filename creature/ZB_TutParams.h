// The needs while the creature mode's tutorial runs: each step empties exactly the need it
// teaches, and the sleep step fills sleep until the tutorial sees it asleep.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ZB_Wumple;
class ZB_Tutorial;

class ZB_TutParams : public platform::Component {
    WUMPLE_COMPONENT(ZB_TutParams)
public:
    ZB_Wumple* zb_wumple = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    bool isFinishParams = false;

    // Every frame while the tutorial runs (ZB_Wumple calls it).
    void TutorialParams();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
