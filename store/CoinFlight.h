// The look of a 3D coin's fly-up: while its object is shown the coin rises from where it
// appeared, easing out, and spins; hidden, it is back at its start for the next flight.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class CoinFlight : public platform::Component {
    WUMPLE_COMPONENT(CoinFlight)
public:
    float seconds = 0.8f;        // the length of the flight (the coin's fly-up clip)
    float height = 0.6f;         // how far it rises, in its parent's units
    float turnsPerSecond = 1.5f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Rest();
    bool hasRest_ = false;
    platform::Vec3 restPosition_{};
    platform::Quat restRotation_{};
    float t_ = 0;
};

}  // namespace wumple
