// Surface look of a renderer: colour, main texture, emission colour, shading and blending.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace wumple::platform {

enum class Shading { Lit, Toon, Unlit };

struct Material {
    std::string name;
    Color color = Color::White();
    TexturePtr mainTexture;  // null: plain colour
    Vec2 textureScale{1, 1};  // tiling of the main texture
    Color emissionColor = Color::Black();
    Shading shading = Shading::Lit;
    bool transparent = false;  // alpha-blended, drawn after opaque objects
    float rim = 0.25f;         // rim light strength, makes round shapes read well
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace wumple::platform
