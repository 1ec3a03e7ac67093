// Marks the button of a polaroid slot that reveals its picture for a rewarded ad. No fields,
// no behaviour.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ads : public platform::Component {
    WUMPLE_COMPONENT(ads)
};

}  // namespace wumple
