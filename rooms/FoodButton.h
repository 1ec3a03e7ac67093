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
    // The creature mode's food-reaction component; the main scene has none.
    platform::Component* levels = nullptr;
    platform::Text* countText = nullptr;  // shows the stock; optional

    std::string Key() const;
    void SavePrefs();
    // The same without the flush, for a save of many components that flushes once.
    void WritePrefs();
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
