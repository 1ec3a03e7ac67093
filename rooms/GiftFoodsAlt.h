// The gift foods, Alt flavour: each slot is opened by an ad of network B.
#pragma once

#include "rooms/GiftFoodsBase.h"

namespace wumple {

class GiftFoodsAlt : public GiftFoodsBase {
    WUMPLE_COMPONENT(GiftFoodsAlt)
public:
    GiftFoodsAlt() : GiftFoodsBase(AdFlavour::Alt) {}
};

}  // namespace wumple
