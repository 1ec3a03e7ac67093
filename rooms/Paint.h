// The living-room painting: each tap hangs the next picture in its frame.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple {

class Paint : public platform::Component {
    WUMPLE_COMPONENT(Paint)
public:
    std::vector<platform::TexturePtr> Textures;
    platform::MaterialPtr PaintMaterial;
    int i = 0;  // the next picture

    void ChangeTextPaint();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence ApplySequence(platform::TexturePtr tex);
};

}  // namespace wumple
