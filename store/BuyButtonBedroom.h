// A button of the bedroom store.
#pragma once

#include "store/BuyButton.h"

namespace wumple {

class BuyButtonBedroom : public BuyButton {
    WUMPLE_COMPONENT(BuyButtonBedroom)
public:
    void Reflect(platform::Reflector& r) override { ReflectAs(r, "storeBedroom"); }
};

}  // namespace wumple
