// A row of stage icons on a menu panel: a tick for every stage the pet has reached, the stage's
// label for those still ahead.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

// Icon k shows its tick (second child) once the pet has reached stage k, otherwise its label
// (first child). Shared by both progress rows.
void ShowStageTicks(const std::vector<platform::GameObject*>& icons, int age);

class AgeIconsProgressMenu : public platform::Component {
    WUMPLE_COMPONENT(AgeIconsProgressMenu)
public:
    std::vector<platform::GameObject*> icons;  // one per stage, from stage 0
    AgePlayer* agePlayer = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
