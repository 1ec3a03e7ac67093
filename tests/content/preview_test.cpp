// Writes the atlas, the wallpapers and a few sounds to /tmp for a look and a listen. Disabled:
// run with --gtest_also_run_disabled_tests --gtest_filter='*Preview*'.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "content/sprites/IconPainter.h"
#include "content/textures/TexturePatterns.h"

using namespace wumple::content;
using namespace wumple::platform;

namespace {

void WritePng(const Texture& t, const std::string& path) {
    ASSERT_TRUE(stbi_write_png(path.c_str(), t.width, t.height, 4, t.pixels.data(), t.width * 4)) << path;
}

// Pastes textures side by side (two copies of each, to show the seams).
void WriteTiled(const std::vector<TexturePtr>& ts, const std::string& path) {
    int s = ts[0]->width;
    Texture sheet("sheet", s * 2 * int(ts.size()), s * 2);
    for (size_t i = 0; i < ts.size(); ++i)
        for (int y = 0; y < s * 2; ++y)
            for (int x = 0; x < s * 2; ++x) sheet.SetPixel(int(i) * s * 2 + x, y, ts[i]->GetPixel(x % s, y % s));
    WritePng(sheet, path);
}

TEST(ContentPreview, DISABLED_WritePreviews) {
    auto atlas = IconPainter::BuildAtlas(64);
    WritePng(*atlas->texture(), "/tmp/wumple_icons.png");
    auto big = IconPainter::BuildAtlas(128);
    WritePng(*big->texture(), "/tmp/wumple_icons128.png");
    using TP = TexturePatterns;
    WriteTiled({TP::Stripes(Color::Hex(0xfde2ea), Color::Hex(0xf9c5d5)),
                TP::Dots(Color::Hex(0xe6f4ff), Color::Hex(0xa9d6ff)),
                TP::Checks(Color::Hex(0xfff6d8), Color::Hex(0xffe2a0))},
               "/tmp/wumple_walls.png");
    WriteTiled({TP::WoodPlanks(Color::Hex(0xe2b27a), Color::Hex(0x9c6a3e)),
                TP::Tiles(Color::Hex(0xdff2f7), Color::Hex(0xa3c4cc)),
                TP::Gradient(Color::Hex(0xfff3e0), Color::Hex(0xffd6e0))},
               "/tmp/wumple_floors.png");
    std::vector<TexturePtr> eggs;
    for (int l = 0; l <= 3; ++l) eggs.push_back(TP::EggShell(Color::Hex(0xfff4e0), Color::Hex(0xf2b8c6), l));
    WriteTiled(eggs, "/tmp/wumple_eggs.png");
}

}  // namespace
