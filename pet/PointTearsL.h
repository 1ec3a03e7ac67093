// Marks where the left tears start on a stage model.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class PointTearsL : public platform::Component {
    WUMPLE_COMPONENT(PointTearsL)
};

}  // namespace wumple
