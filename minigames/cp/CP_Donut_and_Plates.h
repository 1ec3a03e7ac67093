// One donut on its plate: at start it takes an icing and a plate pattern at random, so no two
// rounds look alike.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace wumple {

class CP_Donut_and_Plates : public platform::Component {
    WUMPLE_COMPONENT(CP_Donut_and_Plates)
public:
    platform::GameObject* DonutSprite = nullptr;  // the donut's icing
    std::vector<platform::MaterialPtr> Donuts_sprites;  // the icings to choose from
    platform::GameObject* plateObj = nullptr;
    std::vector<platform::TexturePtr> plates_textures;

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
