// Puts the pigs and the bombs on the field at the start, each with a look drawn from its list
// and its own stay and wait drawn from the ranges.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace wumple {

class HP_Instantiate_Player : public platform::Component {
    WUMPLE_COMPONENT(HP_Instantiate_Player)
public:
    platform::GameObject* PlayerObj = nullptr;  // the pig's template
    int countInstPlayers = 3;
    platform::GameObject* bomb = nullptr;  // the bomb's template
    int countBombs = 1;
    std::vector<platform::MaterialPtr> anotherMaterial;      // pigs' looks
    std::vector<platform::MaterialPtr> anotherMaterialBomb;  // bombs' looks
    float min_time_change_pos = 0.5f, max_time_change_pos = 1.5f;  // seconds
    float min_time_new_pos = 0.5f, max_time_new_pos = 1.5f;        // seconds

    // What was made, pigs first.
    std::vector<platform::GameObject*> made;

    void Start() override;
    void Reflect(platform::Reflector& r) override;

    static void Dress(platform::GameObject& o, const platform::MaterialPtr& look);

private:
    void Make(const platform::GameObject* original, int count, const std::vector<platform::MaterialPtr>& looks);
};

}  // namespace wumple
