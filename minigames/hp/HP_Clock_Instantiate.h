// Keeps a clock on the field: when the holder has none, one appears after a random delay at one
// of the start points.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class HP_Clock_Instantiate : public platform::Component {
    WUMPLE_COMPONENT(HP_Clock_Instantiate)
public:
    platform::GameObject* clockParent = nullptr;  // under the timer's object
    platform::GameObject* clockObj = nullptr;     // the clock's template
    std::vector<platform::GameObject*> clockStartPoints;
    float maxDelayTime = 5;  // seconds
    bool a = false;          // a clock is on its way

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    [[gnu::noinline]] void Appear();
    platform::Sequence Pending();
};

}  // namespace wumple
