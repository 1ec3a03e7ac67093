// Ducks walking past the field: the first after a delay, then one every so often, each gone
// after a while.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class HP_Duck_Instantiate : public platform::Component {
    WUMPLE_COMPONENT(HP_Duck_Instantiate)
public:
    platform::GameObject* utkaObj = nullptr;  // the duck's template, where each duck sets off
    float time_inst_duck = 6;    // seconds between two ducks
    float destroy_time = 10;     // seconds a duck lives
    float startRepeatDelay = 2;  // seconds before the first

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    [[gnu::noinline]] void Hatch();
    platform::Sequence Ducks();
};

}  // namespace wumple
