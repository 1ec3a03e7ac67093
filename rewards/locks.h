// Marks the lock overlay of an album slide or polaroid slot. No fields, no behaviour.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class locks : public platform::Component {
    WUMPLE_COMPONENT(locks)
};

}  // namespace wumple
