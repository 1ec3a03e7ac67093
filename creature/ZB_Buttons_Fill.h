// The five need bars: each fills with its need and reads it in whole percent, green while the
// need is fine and red once it falls under 30.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
class Text;
}

namespace wumple {

class ZB_Wumple;

class ZB_Buttons_Fill : public platform::Component {
    WUMPLE_COMPONENT(ZB_Buttons_Fill)
public:
    platform::Image* hungerFillImage = nullptr;
    platform::Text* hungerText = nullptr;
    platform::Image* toiletFillImage = nullptr;
    platform::Text* toiletText = nullptr;
    platform::Image* sleepFillImage = nullptr;
    platform::Text* sleepText = nullptr;
    platform::Image* happyFillImage = nullptr;
    platform::Text* happyText = nullptr;
    platform::Image* sickFillImage = nullptr;
    platform::Text* sickText = nullptr;
    platform::Color colorFillGreen = platform::Color::Hex(0x6fd672);
    platform::Color colorFillRed = platform::Color::Hex(0xf2545b);
    ZB_Wumple* zb_wumple = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
