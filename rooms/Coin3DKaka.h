// The bathroom's reward for cleaning up: a copy of the 3D coin pops up where the dropping lay
// and is counted into the wallet.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Coin3DKaka : public platform::Component {
    WUMPLE_COMPONENT(Coin3DKaka)
public:
    platform::GameObject* coinObj = nullptr;     // the coin template, carrying a Coin3D
    platform::GameObject* parentCoin = nullptr;  // holder of the coins in flight
    platform::GameObject* parentKaka = nullptr;  // the dropping being removed

    void CoinUp();

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence CoinUpSequence();
};

}  // namespace wumple
