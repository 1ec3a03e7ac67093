// Marks a food slot that DragAndDropHandler may drag out of its scrolling list.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class DropFood : public platform::Component {
    WUMPLE_COMPONENT(DropFood)
};

}  // namespace wumple
