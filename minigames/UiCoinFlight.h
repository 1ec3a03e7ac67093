// One coin icon flying across the canvas to the score coin: a straight line in about 0.83 s,
// then gone. Decoration, unless the game counts its points as the coins land (`arrived`).
#pragma once

#include <functional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class UiCoinFlight : public platform::Component {
    WUMPLE_COMPONENT(UiCoinFlight)
public:
    static constexpr float kSpeed = 1.2f;  // of t per second

    platform::Vec2 from{};  // anchored positions in the flights' parent
    platform::Vec2 to{};
    float t = 0;
    // Called once as the coin reaches the score coin, before it goes.
    std::function<void()> arrived;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
