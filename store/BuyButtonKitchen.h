// A button of the kitchen store.
#pragma once

#include "store/BuyButton.h"

namespace wumple {

class BuyButtonKitchen : public BuyButton {
    WUMPLE_COMPONENT(BuyButtonKitchen)
public:
    void Reflect(platform::Reflector& r) override { ReflectAs(r, "storeKitchen"); }
};

}  // namespace wumple
