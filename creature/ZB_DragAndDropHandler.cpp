/*
 * Puts a stock check in front of the base class's drag handling: an empty slot gets its refusal
 * once, and the event then goes on to the base either way. The flag b keeps the refusal from
 * repeating on each further drag event while it stays true.
 */
#include "creature/ZB_DragAndDropHandler.h"

#include "creature/ZB_DropFood.h"
#include "pet/UI_Sounds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "rooms/FoodButton.h"

namespace wumple {

void ZB_DragAndDropHandler::OnDrag(const platform::PointerEvent& e) {
    if (draggingSlot && foodButton && foodButton->countProduct <= 0 && !b) {
        b = true;
        if (zb_dropFood) zb_dropFood->NullCount();
    }
    DragAndDropHandler::OnDrag(e);
}

void ZB_DragAndDropHandler::Reflect(platform::Reflector& r) {
    // The inherited slot fields are registered in this list too, some under names that differ from
    // the members.
    Component::Reflect(r);
    r.Field("zb_dropFood", zb_dropFood);
    r.Field("foodButton", foodButton);
    r.Field("IconInstantiate_", IconInstantiate);
    r.Field("foodMenuParent", foodMenuParent);
    r.Field("newIconFood", newIconFood);
    r.Field("mainCanvas", mainCanvas);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("endPoint_x", endPoint.x);
    r.Field("endPoint_y", endPoint.y);
    r.Field("ui_Sounds", uiSounds);
    r.Field("Draggable", Draggable);
    r.Field("draggingSlot", draggingSlot);
    r.Field("scrollRect", scrollRect);
}

}  // namespace wumple
