// The dish on the kitchen table: shows its holder only while the kitchen is shown, and takes
// each dish away when its time is up.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class CurrentFood : public platform::Component {
    WUMPLE_COMPONENT(CurrentFood)
public:
    platform::GameObject* kitchenRoom = nullptr;
    platform::GameObject* currentFood = nullptr;  // the holder; keep this component off it

    // Puts the dish under the holder for `seconds` of frame time. The time is counted as a
    // sequence's wait started now counts it, and the dish leaves the holder in Update, before
    // the sequences run: a meal's 3 s wait that ends in the same frame finds the table empty.
    void Place(platform::GameObject* dish, float seconds);
    std::size_t dishCount() const { return dishes_.size(); }

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    struct Dish {
        platform::GameObject* obj;
        double remaining;  // counted as a sequence wait counts it
        uint64_t placedFrame;
    };
    std::vector<Dish> dishes_;
};

}  // namespace wumple
