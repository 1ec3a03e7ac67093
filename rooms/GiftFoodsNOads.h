// The gift foods, no-ads flavour: every gift food is open.
#pragma once

#include "rooms/GiftFoodsBase.h"

namespace wumple {

class GiftFoodsNOads : public GiftFoodsBase {
    WUMPLE_COMPONENT(GiftFoodsNOads)
public:
    GiftFoodsNOads() : GiftFoodsBase(AdFlavour::NOads) {}
};

}  // namespace wumple
