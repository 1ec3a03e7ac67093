// Which hats the pet has earned so far: one entry per hat, showing its "obtained" child once
// the stage is past the hat's index and its "not yet" child before.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class HatsProgress : public platform::Component {
    WUMPLE_COMPONENT(HatsProgress)
public:
    AgePlayer* agePlayer = nullptr;
    std::vector<platform::GameObject*> hatsList;  // child 0 "obtained", child 1 "not yet"

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
