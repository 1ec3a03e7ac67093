// Drag to feed: a food slot's icon is dragged onto the pet, which eats the dish on the table;
// dropped beside it, the food falls and the pet is dismayed.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Canvas;
}

namespace wumple {

class ManagerMissions;

class Wumple;
class MainEmocions;
class TimerForEat;
class CurrentFood;
class FoodButton;
class DragAndDropHandler;

class FoodsMenu : public platform::Component {
    WUMPLE_COMPONENT(FoodsMenu)
public:
    static constexpr float kFullHunger = 95;
    static constexpr float kCooldown = 3;
    static constexpr float kDishSeconds = 3;
    static constexpr float kFellSeconds = 0.35f;

    int countFood = 10;
    platform::GameObject* food = nullptr;       // the dish model template
    platform::GameObject* foodPoint = nullptr;  // where the dish goes on the table
    platform::GameObject* currentFood = nullptr;  // the dish holder
    ::wumple::CurrentFood* currentFoodScript = nullptr;  // takes the dish away; null: a timed destroy
    platform::GameObject* IconInstantiate = nullptr;  // the dragged icon's template
    platform::GameObject* foodMenuParent = nullptr;
    platform::GameObject* newIconFood = nullptr;
    platform::GameObject* foodBreak = nullptr;
    platform::Vec3 endPoint{};
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::ManagerMissions* managerMissions = nullptr;  // every meal served counts
    ::wumple::MainEmocions* MainEmocions = nullptr;
    ::wumple::TimerForEat* TimerForEat = nullptr;
    ::wumple::FoodButton* foodButton = nullptr;
    platform::Canvas* canvas = nullptr;
    // In a scrolling row: a quick drag scrolls the row; only a held press takes the food out.
    ::wumple::DragAndDropHandler* holdToDrag = nullptr;

    void AddHunger(int count);
    platform::Sequence FoodFell();

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    // The menu went away mid-drag (another room): the icon goes, the food stays uneaten.
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Vec2 ToCanvasUnits(platform::Vec2 screen) const;
};

}  // namespace wumple
