// A button of the bathroom store.
#pragma once

#include "store/BuyButton.h"

namespace wumple {

class BuyButtonBathroom : public BuyButton {
    WUMPLE_COMPONENT(BuyButtonBathroom)
public:
    void Reflect(platform::Reflector& r) override { ReflectAs(r, "storeBathroom"); }
};

}  // namespace wumple
