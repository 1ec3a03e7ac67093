// A button of the living room store.
#pragma once

#include "store/BuyButton.h"

namespace wumple {

class BuyButtonLivingRoom : public BuyButton {
    WUMPLE_COMPONENT(BuyButtonLivingRoom)
public:
    void Reflect(platform::Reflector& r) override { ReflectAs(r, "storeLivingRoom"); }
};

}  // namespace wumple
