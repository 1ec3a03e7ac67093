/*
 * Sorts a press into a list scroll or an icon drag. The press starts the timed Hold, and letting
 * go or leaving the slot before it ends cancels it; once it has run out, draggingSlot sends OnDrag
 * to the icon instead of the list. The icon is made by the first drag event that needs one and
 * then follows the pointer by the events' deltas.
 */
#include "rooms/DragAndDropHandler.h"

#include "pet/UI_Sounds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "rooms/DropFood.h"
#include "rooms/FoodButton.h"

namespace wumple {

DropFood* DragAndDropHandler::dropFood() const { return gameObject()->GetComponent<DropFood>(); }

platform::Sequence DragAndDropHandler::Hold() {
    co_await platform::Wait(kHoldSeconds);
    draggingSlot = true;
    // The sequence is about to finish, so its id is dropped; StopHold would otherwise try to stop
    // one that is already over.
    hold_ = 0;
}

void DragAndDropHandler::StopHold() {
    if (hold_) StopSequence(hold_);
    hold_ = 0;
}

void DragAndDropHandler::OnPointerDown(const platform::PointerEvent&) {
    if (!Draggable) return;
    // A new press restarts the wait instead of leaving two holds running.
    StopHold();
    hold_ = StartSequence(Hold());
}

void DragAndDropHandler::OnPointerUp(const platform::PointerEvent&) { StopHold(); }
void DragAndDropHandler::OnPointerExit(const platform::PointerEvent&) { StopHold(); }

void DragAndDropHandler::OnBeginDrag(const platform::PointerEvent& e) {
    // The list is told of the begin and the end of a drag even when the icon takes the moves
    // between, so its two calls stay paired.
    if (scrollRect) scrollRect->OnBeginDrag(e);
    a = b = false;
    if (uiSounds) uiSounds->ClickSound();
}

void DragAndDropHandler::OnDrag(const platform::PointerEvent& e) {
    if (!draggingSlot) {
        if (scrollRect) scrollRect->OnDrag(e);
        return;
    }
    // Food that is not ready gets no icon, and the list does not scroll either.
    if (foodButton && !foodButton->isReady) return;
    // While newIconFood is set no second icon is made; later events only move the one there is.
    if (!newIconFood && IconInstantiate && foodMenuParent) {
        newIconFood = scene().Instantiate(*IconInstantiate, foodMenuParent);
        newIconFood->SetActive(true);
        // The picture comes from the slot's first child, or from the slot itself when it has no
        // children.
        platform::GameObject* picture = gameObject()->childCount() > 0 ? gameObject()->child(0) : gameObject();
        auto* from = picture->GetComponent<platform::Image>();
        if (auto* icon = newIconFood->GetComponent<platform::Image>(); icon && from) icon->sprite = from->sprite;
        auto* rt = newIconFood->GetComponent<platform::RectTransform>();
        const auto* slot = gameObject()->GetComponent<platform::RectTransform>();
        if (rt && slot) {
            const platform::Canvas* canvas = slot->canvas();
            const float scale = canvas ? canvas->Scale() : 1.0f;
            const float height = canvas ? canvas->ScreenSize().y : 720.0f;
            const platform::Vec2 c = slot->ScreenRect().Center();
            rt->anchorMin = rt->anchorMax = {0, 0};
            // With both anchors in the lower left corner the position counts from there, so y is
            // flipped. On a 720 high canvas at scale 2, a slot centred at (200, 520) puts the icon
            // at (100, 100).
            rt->anchoredPosition = {c.x / scale, (height - c.y) / scale};
        }
    }
    if (newIconFood)
        if (auto* rt = newIconFood->GetComponent<platform::RectTransform>()) rt->MoveByScreenDelta(e.delta);
}

void DragAndDropHandler::OnEndDrag(const platform::PointerEvent& e) {
    if (scrollRect) scrollRect->OnEndDrag(e);
    if (!draggingSlot) return;
    draggingSlot = false;
    endPoint = {e.position.x, e.position.y, 0};
}

void DragAndDropHandler::OnDisable() {
    StopHold();
    draggingSlot = false;
    if (newIconFood) scene().Destroy(newIconFood);
    newIconFood = nullptr;
}

void DragAndDropHandler::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("Draggable", Draggable);
    r.Field("draggingSlot", draggingSlot);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("scrollRect", scrollRect);
    r.Field("foodButton", foodButton);
    r.Field("IconInstantiate", IconInstantiate);
    r.Field("foodMenuParent", foodMenuParent);
    r.Field("newIconFood", newIconFood);
    r.Field("endPoint", endPoint);
    r.Field("uiSounds", uiSounds);
}

}  // namespace wumple
