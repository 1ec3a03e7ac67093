// A text over the coin counter that its animation shows and hides.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ZB_Coin_TextCanvas : public platform::Component {
    WUMPLE_COMPONENT(ZB_Coin_TextCanvas)
public:
    platform::GameObject* canvasText = nullptr;

    void CanvasTextOn();
    void CanvasTextOff();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
