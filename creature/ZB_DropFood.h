// A food dropped from the menu: onto a hungry creature it is eaten (hunger counts up over 2 s,
// one unit of stock goes, the reaction follows); onto a full one it is refused and breaks;
// anywhere else it breaks with the creature's protest.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class ZB_DragAndDropHandler;
class ZB_FoodMenu;
class UI_Sounds;
class ZB_Icon_Instantiate;
class ZB_Wumple;
class ZB_Development;
class Levels;
class ZB_Sleep;
class ZB_Tutorial;
class FoodButton;

class ZB_DropFood : public platform::Component {
    WUMPLE_COMPONENT(ZB_DropFood)
public:
    static constexpr float kFull = 95;
    static constexpr float kHungerSpeed = 0.5f;  // the count-up takes 2 s
    static constexpr float kBreakSeconds = 0.35f;

    ZB_DragAndDropHandler* zb_drag_drop = nullptr;
    ZB_FoodMenu* zb_foodMenu = nullptr;
    platform::GameObject* foodBreak = nullptr;
    UI_Sounds* ui_sounds = nullptr;
    ZB_Icon_Instantiate* zb_icon_instantiate = nullptr;
    ZB_Wumple* zb_wumple = nullptr;
    platform::Image* hungerImageFill = nullptr;
    ZB_Development* zb_development = nullptr;
    Levels* levels = nullptr;
    ZB_Sleep* zb_sleep = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    FoodButton* foodButton = nullptr;

    void EndDropFood();
    void AddHunger();
    void NullCount();
    void FoodBreak();
    void FoodBreakIfEat();

    // Hidden with the menu: the splash goes with it.
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence BreakCorut();
    void DropIcon();
};

}  // namespace wumple
