// The pet's own furniture follows its age: none before hatching, in the hospital or at the last
// stage; item 4 only outside the kitchen and up to stage 5; and the small bath for small stages.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class HideFurniture : public platform::Component {
    WUMPLE_COMPONENT(HideFurniture)
public:
    static constexpr std::size_t kBabyItem = 4;  // hidden in the kitchen and from stage 6 on

    std::vector<platform::GameObject*> FurnitesForHide;
    AgePlayer* agePlayer = nullptr;
    platform::GameObject* hospitalRoom = nullptr;
    platform::GameObject* smallBath = nullptr;
    platform::GameObject* kitchenRoom = nullptr;
    platform::GameObject* currentAge = nullptr;  // the stage model found shown last

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void ShowAll(bool shown);
};

}  // namespace wumple
