// Hold-to-drag for a food slot inside a scrolling list: a short drag scrolls the list, a press
// held for 0.2 s first drags the food's icon out instead.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class ScrollRect;
class Canvas;
}  // namespace wumple::platform

namespace wumple {

class FoodButton;
class DropFood;
class UI_Sounds;

class DragAndDropHandler : public platform::Component {
    WUMPLE_COMPONENT(DragAndDropHandler)
public:
    static constexpr float kHoldSeconds = 0.2f;

    bool Draggable = true;
    bool draggingSlot = false;
    bool a = false, b = false;  // latches cleared at each drag begin
    platform::ScrollRect* scrollRect = nullptr;
    FoodButton* foodButton = nullptr;       // its isReady says whether the food may leave
    platform::GameObject* IconInstantiate = nullptr;  // the icon template
    platform::GameObject* foodMenuParent = nullptr;
    platform::GameObject* newIconFood = nullptr;
    platform::Vec3 endPoint{};
    UI_Sounds* uiSounds = nullptr;

    DropFood* dropFood() const;

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const platform::PointerEvent& e) override;
    void OnPointerUp(const platform::PointerEvent& e) override;
    void OnPointerExit(const platform::PointerEvent& e) override;
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    // Hidden mid-drag: the hold and any icon of its own end with it.
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Hold();
    void StopHold();
    platform::SequenceId hold_ = 0;
};

}  // namespace wumple
