// Marks the point of a stage model where a hat is worn. No fields, no behaviour.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class hat : public platform::Component {
    WUMPLE_COMPONENT(hat)
};

}  // namespace wumple
