// Marks the picture of an album slide or polaroid slot. No fields, no behaviour.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class SelectedPhoto : public platform::Component {
    WUMPLE_COMPONENT(SelectedPhoto)
};

}  // namespace wumple
