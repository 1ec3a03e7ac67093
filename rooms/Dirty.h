// A single model's dirty look without the mood component: its skin shows the dirty texture
// while the pet's toilet need is below 30 and the clean one otherwise.
#pragma once

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple {

class Wumple;

class Dirty : public platform::Component {
    WUMPLE_COMPONENT(Dirty)
public:
    static constexpr float kDirtyBelow = 30;

    platform::MaterialPtr material;
    platform::TexturePtr dirtyTexture;
    platform::TexturePtr cleanTexture;
    ::wumple::Wumple* wumple = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
