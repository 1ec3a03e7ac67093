// A food slot of the food menu: its stock (saved per slot), the in-stock tint, and the
// after-meal reactions the creature mode plays.
#pragma once

#include <string>

#include "core/SavesOnLeave.h"
#include "platform/math/Math.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class Levels;

class FoodButton : public SavesOnLeave {
    WUMPLE_COMPONENT(FoodButton)
public:
    static constexpr const char* kKeyPrefix = "product";

    int countProduct = 1;
    bool isReady = true;
    platform::Color activeColor = platform::Color::White();
    platform::Color inactiveColor{0.45f, 0.45f, 0.45f, 0.8f};
    int addHunger = 10;
    bool puk = false, otrizhka = false, be = false, mmm = false;
    // The creature mode's levels, whose current food reactions play; the main scene has none.
    Levels* levels = nullptr;
    platform::Text* countText = nullptr;  // shows the stock; optional

    std::string Key() const;
    void SavePrefs();
    // The same without the flush, for a save of many components that flushes once.
    void WritePrefs();
    // The reactions 2.5 s after a meal. In the creature mode they run on the levels object,
    // which is always there, so a menu closed mid-meal still ends the meal.
    void ActionAfterFood();
    platform::Sequence ActionAfterFoodSequence();

    void Awake() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefs(); }
    void LoadKeys() override;
};

}  // namespace wumple
