// Widens the pet's basket as the pet grows, so every stage fits on its cushion. The height
// stays: the pet's feet rest at the same cushion top at every stage.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class BasketFit : public platform::Component {
    WUMPLE_COMPONENT(BasketFit)
public:
    AgePlayer* agePlayer = nullptr;
    std::vector<float> widthByAge;  // basket width per stage, 1 = as built

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    int fittedAge_ = -1;
};

}  // namespace wumple
