/*
 * Switches one linked text object on and off through two operations registered by name; while no
 * object is linked, both do nothing.
 */
#include "creature/ZB_Coin_TextCanvas.h"

#include "platform/scene/GameObject.h"

namespace wumple {

void ZB_Coin_TextCanvas::CanvasTextOn() {
    if (canvasText) canvasText->SetActive(true);
}

void ZB_Coin_TextCanvas::CanvasTextOff() {
    if (canvasText) canvasText->SetActive(false);
}

void ZB_Coin_TextCanvas::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("canvasText", canvasText);
    r.Op("CanvasTextOn", this, &ZB_Coin_TextCanvas::CanvasTextOn);
    r.Op("CanvasTextOff", this, &ZB_Coin_TextCanvas::CanvasTextOff);
}

}  // namespace wumple
