/*
 * Reads and writes single RGBA8 pixels and halves whole images.
 */
#include "platform/render/Texture.h"

namespace wumple::platform {

namespace {
// Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void HalveRgba(const uint8_t* src, int w, int h, std::vector<uint8_t>& out) {
    const int ow = HalfSize(w), oh = HalfSize(h);
    // src must not point into out, since resizing may move or free that storage.
    out.resize(size_t(ow) * size_t(oh) * 4);
    const size_t stride = size_t(w) * 4;
    // A one-pixel side pairs its row or column with itself.
    const size_t dx = w > 1 ? 4 : 0, dy = h > 1 ? stride : 0;
    uint8_t* o = out.data();
    for (int y = 0; y < oh; ++y) {
        const uint8_t* row = src + size_t(y) * (h > 1 ? 2 : 1) * stride;
        for (int x = 0; x < ow; ++x) {
            const uint8_t* p = row + size_t(x) * (w > 1 ? 8 : 4);
            // The sum is taken as unsigned, so four bytes cannot overflow, and the added 2 rounds
            // to nearest: 0, 0, 1, 1 gives 4 >> 2 = 1 instead of 0.
            for (int c = 0; c < 4; ++c)
                *o++ = uint8_t((unsigned(p[c]) + p[c + dx] + p[c + dy] + p[c + dx + dy] + 2) >> 2);
        }
    }
}

Color Texture::GetPixel(int x, int y) const {
    // Reading outside the image gives a clear colour, just as writing there is ignored.
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace wumple::platform
