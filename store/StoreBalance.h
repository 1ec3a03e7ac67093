// The balance in a store panel's header: the coin counter of the main menu sits under the
// panel, and a player choosing what to buy wants to see what they have.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class ScoreCoinsMain;

class StoreBalance : public platform::Component {
    WUMPLE_COMPONENT(StoreBalance)
public:
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    platform::Text* balanceText = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    int shown_ = -1;  // never a balance: the first frame always writes
};

}  // namespace wumple
