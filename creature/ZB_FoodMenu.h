// The drop half of a food slot's drag: where the drag ended, and the drop itself.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class ZB_DropFood;
class ZB_DragAndDropHandler;

class ZB_FoodMenu : public platform::Component {
    WUMPLE_COMPONENT(ZB_FoodMenu)
public:
    ZB_DropFood* dropFood = nullptr;
    ZB_DragAndDropHandler* handler = nullptr;  // the slot's hold, whose drag this follows
    bool draggingSlot = false;
    float endPoint_x = 0, endPoint_y = 0;

    bool HandlesDrag() const override { return true; }
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
