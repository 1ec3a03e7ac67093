// The coins a toy pops: copies of the coin template at the toy. A coin still in flight is never
// popped again (it would drop the pop), so every pop flies and pays, however quick the taps.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class Coin3D;

class CoinPool : public platform::Component {
    WUMPLE_COMPONENT(CoinPool)
public:
    platform::GameObject* coinObj = nullptr;  // the coin template, carrying a Coin3D
    platform::Vec3 offset{};                  // where the coin appears, from this object
    std::vector<Coin3D*> coins;               // the copies made so far
    int pops = 0;                             // coins popped, for the console and the tests

    void CoinUp();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
