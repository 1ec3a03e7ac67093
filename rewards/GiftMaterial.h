// Records the gift box's materials and their colours.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace wumple {

class GiftMaterial : public platform::Component {
    WUMPLE_COMPONENT(GiftMaterial)
public:
    platform::MaterialPtr invisibleMaterial;
    std::vector<platform::MaterialPtr> materials;
    std::vector<platform::Color> colors;

    // Lists the shared materials of the renderer on this object.
    void MaterialsAdd();
    // Appends each listed material's colour.
    void MaterialsChange();

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
