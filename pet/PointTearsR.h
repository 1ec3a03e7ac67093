// Marks where the right tears start on a stage model.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class PointTearsR : public platform::Component {
    WUMPLE_COMPONENT(PointTearsR)
};

}  // namespace wumple
