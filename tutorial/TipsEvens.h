// The egg's tip: raised on the first frame before hatching, lowered on the first frame after.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class TipsEvens : public platform::Component {
    WUMPLE_COMPONENT(TipsEvens)
public:
    bool a = false;  // the tip was raised
    bool b = false;  // the tip was lowered
    AgePlayer* agePlayer = nullptr;
    std::string message = "Help me! Tap to egg!";

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
