#include "creature/ZB_Buttons_Fill.h"

#include <cmath>
#include <string>

#include "creature/ZB_Wumple.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wumple {

void ZB_Buttons_Fill::Update() {
    if (!zb_wumple) return;
    const struct {
        float value;
        platform::Image* fill;
        platform::Text* text;
    } needs[] = {{zb_wumple->hunger, hungerFillImage, hungerText},
                 {zb_wumple->toilet, toiletFillImage, toiletText},
                 {zb_wumple->sleep, sleepFillImage, sleepText},
                 {zb_wumple->happiness, happyFillImage, happyText},
                 {zb_wumple->sick, sickFillImage, sickText}};
    for (const auto& n : needs) {
        if (n.fill) {
            n.fill->SetFillAmount(n.value / 100);
            n.fill->color = n.value < 30 ? colorFillRed : colorFillGreen;
        }
        if (n.text) {
            const std::string shown = std::to_string(static_cast<int>(std::floor(n.value))) + "%";
            if (n.text->text != shown) n.text->text = shown;
        }
    }
}

void ZB_Buttons_Fill::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("hungerFillImage", hungerFillImage);
    r.Field("hungerText", hungerText);
    r.Field("toiletFillImage", toiletFillImage);
    r.Field("toiletText", toiletText);
    r.Field("sleepFillImage", sleepFillImage);
    r.Field("sleepText", sleepText);
    r.Field("happyFillImage", happyFillImage);
    r.Field("happyText", happyText);
    r.Field("sickFillImage", sickFillImage);
    r.Field("sickText", sickText);
    r.Field("colorFillGreen", colorFillGreen);
    r.Field("colorFillRed", colorFillRed);
    r.Field("zb_wumple", zb_wumple);
}

}  // namespace wumple
