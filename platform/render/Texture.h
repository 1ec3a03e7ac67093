// RGBA8 images (textures and sprite sheets) and sprites cut from them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // RGBA8, row 0 at the top
    bool repeat = true;           // wrap mode for tiling wallpapers and floors
    bool smooth = true;           // linear filtering
    uint32_t version = 1;

    Texture() = default;
    Texture(std::string n, int w, int h) : name(std::move(n)), width(w), height(h), pixels(size_t(w) * h * 4, 255) {}
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
};

using TexturePtr = std::shared_ptr<Texture>;

// The next level of a mip chain below an RGBA8 image of w x h: half the size (at least 1 pixel)
// with each pixel the average of the 2x2 block it covers; an odd last row or column is left
// out, as a GPU's own mipmaps do. Made on the CPU: a software GL compiles a pipeline of its own
// for glGenerateMipmap, which costs the first textured frame about 100 ms.
void HalveRgba(const uint8_t* src, int w, int h, std::vector<uint8_t>& out);
inline int HalfSize(int n) { return n > 1 ? n / 2 : 1; }

// A rectangle of a texture, in normalised coordinates (0..1, origin top-left).
struct Sprite {
    std::string name;
    TexturePtr texture;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    // Texture pixels at each edge kept unstretched when drawn bigger (rounded panels stretch
    // only their middle); 0 stretches the whole sprite.
    float border = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace wumple::platform
