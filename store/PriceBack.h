// Marks the select control of a store button: the image over the picture that a bought item's
// press goes to.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class PriceBack : public platform::Component {
    WUMPLE_COMPONENT(PriceBack)
};

}  // namespace wumple
