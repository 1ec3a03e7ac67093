// Keeps an effect (the growth sparkles) on the point of the stage shown: each stage's model has
// its own middle.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class MoveEffects : public platform::Component {
    WUMPLE_COMPONENT(MoveEffects)
public:
    std::vector<platform::GameObject*> agePoints;  // one per stage
    AgePlayer* agePlayer = nullptr;

    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
