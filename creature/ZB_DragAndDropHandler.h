// Hold-to-drag on a slot of the creature's food menu: the main food row's hand-off between
// scrolling and taking the food out, plus the empty-stock refusal once per drag.
#pragma once

#include "rooms/DragAndDropHandler.h"

namespace wumple {

class ZB_DropFood;

class ZB_DragAndDropHandler : public DragAndDropHandler {
    WUMPLE_COMPONENT(ZB_DragAndDropHandler)
public:
    ZB_DropFood* zb_dropFood = nullptr;
    platform::Canvas* mainCanvas = nullptr;

    void OnDrag(const platform::PointerEvent& e) override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
