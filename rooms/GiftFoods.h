// The gift foods, plain flavour: each slot is opened by an ad of network A.
#pragma once

#include "rooms/GiftFoodsBase.h"

namespace wumple {

class GiftFoods : public GiftFoodsBase {
    WUMPLE_COMPONENT(GiftFoods)
public:
    GiftFoods() : GiftFoodsBase(AdFlavour::Plain) {}
};

}  // namespace wumple
