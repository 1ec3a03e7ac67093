// The creature's skin shows its worst need: grime when dirty, else pale when hungry, else
// blotches when ill, else clean.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace wumple {

class ZB_Wumple;

class ZB_Materials : public platform::Component {
    WUMPLE_COMPONENT(ZB_Materials)
public:
    static constexpr float kLow = 40;

    ZB_Wumple* zb_wumple = nullptr;
    platform::MaterialPtr material1;
    platform::TexturePtr clearTex, dirtyText, hungryTex, sickTex;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
