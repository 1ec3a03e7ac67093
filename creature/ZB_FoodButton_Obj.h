// The other food slot of the mode: the same stock, tint and key as a food slot, with no meal
// reactions of its own.
#pragma once

#include "rooms/FoodButton.h"

namespace wumple {

class ZB_FoodButton_Obj : public FoodButton {
    WUMPLE_COMPONENT(ZB_FoodButton_Obj)
};

}  // namespace wumple
