/*
 * Copies the handler's drag flag while the pointer moves, and on release records where it ended
 * and hands over to dropFood.
 */
#include "creature/ZB_FoodMenu.h"

#include "creature/ZB_DragAndDropHandler.h"
#include "creature/ZB_DropFood.h"
#include "platform/ui/PointerEvent.h"

namespace wumple {

void ZB_FoodMenu::OnDrag(const platform::PointerEvent&) { draggingSlot = handler && handler->draggingSlot; }

void ZB_FoodMenu::OnEndDrag(const platform::PointerEvent& e) {
    draggingSlot = false;
    endPoint_x = e.position.x;
    endPoint_y = e.position.y;
    // Comes last, so the end point and the cleared flag are already in place when the drop runs.
    if (dropFood) dropFood->EndDropFood();
}

void ZB_FoodMenu::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("dropFood", dropFood);
    r.Field("handler", handler);
    r.Field("draggingSlot", draggingSlot);
    r.Field("endPoint_x", endPoint_x);
    r.Field("endPoint_y", endPoint_y);
}

}  // namespace wumple
