/*
 * Paints small fixed-size pictures with VectorCanvas, each from a lambda that Picture runs on a
 * fresh texture. Later shapes cover earlier ones, so every scene goes from background to
 * foreground. Nothing is cached here: each call to TvFrames or Paintings paints new textures,
 * which the caller should keep.
 */
#include "content/textures/ToyPictures.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/sprites/VectorCanvas.h"

namespace wumple::content {

using platform::Color;
using platform::Texture;
using platform::TexturePtr;
using platform::Vec2;

namespace {

constexpr int kW = 128, kH = 72;

Color C(uint32_t rgb) { return Color::Hex(rgb); }

// A w x h picture painted by `paint` on a canvas kW units across.
template <class F>
TexturePtr Picture(const std::string& name, F paint) {
    auto tex = std::make_shared<Texture>(name, kW, kH);
    tex->repeat = false;
    // kW units span kW pixels, so one unit is one pixel and coordinates run to 128 across and 72
    // down.
    VectorCanvas c(*tex, 0, 0, kW, kH, float(kW));
    paint(c);
    return tex;
}

void Sky(VectorCanvas& c, Color top, Color bottom) {
    c.RoundedRect({0, 0}, {float(kW), float(kH)}, 0, Paint::Linear({0, 0}, top, {0, float(kH)}, bottom));
}

// Both centres lie below the bottom edge at 72, so only the crowns show, rising to y = 52 (78 -
// 26) and y = 54 (82 - 28). The near hill goes second to overlap the far one.
void Hills(VectorCanvas& c, Color near, Color far) {
    c.Ellipse({30, 78}, {60, 26}, far);
    c.Ellipse({100, 82}, {58, 28}, near);
}

TexturePtr TestCard() {
    return Picture("tv_test_card", [](VectorCanvas& c) {
        const uint32_t bars[] = {0xffffff, 0xffe14d, 0x5ee0e6, 0x6fe07a, 0xe66fd9, 0xf2594b, 0x4d6cf2};
        // Each bar is 128 / 7, about 18.3 units, plus one more that the next bar paints over, so
        // no soft edge shows as a seam.
        for (int k = 0; k < 7; ++k)
            c.RoundedRect({float(k) * kW / 7.0f, 0}, {float(k + 1) * kW / 7.0f + 1, float(kH)}, 0, C(bars[k]));
    });
}

TexturePtr BallFrame(int f) {
    return Picture("tv_ball_" + std::to_string(f), [f](VectorCanvas& c) {
        Sky(c, C(0x9fdcff), C(0xe6f7ff));
        c.RoundedRect({0, 54}, {float(kW), float(kH)}, 0, C(0x7cd36b));
        const float x = 24 + 26 * float(f);
        // Even frames use sin(0.2), giving y of about 42, and odd ones sin(1.6), about 18, so the
        // ball alternates low and high as x steps 24, 50, 76, 102.
        const float y = 48 - 30 * std::sin(float(f % 2 ? 1 : 0) * 1.4f + 0.2f);
        c.Ellipse({x, 60}, {9, 2.5f}, Color(0.2f, 0.4f, 0.2f, 0.4f));
        c.Circle({x, y}, 9, Paint::Linear({x - 6, y - 6}, C(0xff8a80), {x + 6, y + 6}, C(0xe0483c)));
        c.Circle({x - 3, y - 3}, 2.5f, C(0xffffff));
    });
}

TexturePtr FishFrame(int f) {
    return Picture("tv_fish_" + std::to_string(f), [f](VectorCanvas& c) {
        Sky(c, C(0x5ec3e8), C(0x1f6fa8));
        // Bubbles rise 9 units a frame and the modulo drops them back down: for k = 3, y goes from
        // 21 to 52, as 48 % 40 is 8.
        for (int k = 0; k < 4; ++k) c.Circle({20 + 30 * float(k), 60 - float((k * 13 + f * 9) % 40)}, 2.5f, C(0xd6f3ff));
        const float x = 18 + 30 * float(f), y = 36 + 5 * std::sin(float(f) * 1.6f);
        c.Polygon({{x - 14, y}, {x - 24, y - 8}, {x - 24, y + 8}}, C(0xffb14a));
        c.Ellipse({x, y}, {15, 9}, C(0xff9a2e));
        c.Circle({x + 8, y - 2}, 2.2f, C(0x203040));
        c.Ellipse({30, 70}, {40, 6}, C(0xf2d59b));
        c.Ellipse({104, 70}, {36, 5}, C(0xf2d59b));
    });
}

TexturePtr SunFrame(int f) {
    return Picture("tv_sun_" + std::to_string(f), [f](VectorCanvas& c) {
        const float rise = float(f) / 3.0f;
        Sky(c, Lerp(C(0x2b3a78), C(0x8fd0ff), rise), Lerp(C(0xff9a62), C(0xfff0c2), rise));
        const Vec2 sun{64, 58 - 30 * rise};
        for (int k = 0; k < 10; ++k) {
            // 0.628 is a tenth of a full turn in radians, spacing ten rays evenly; 0.3 a frame
            // turns them by nearly half a gap.
            const float a = float(k) * 0.628f + float(f) * 0.3f;
            c.Line(sun, {sun.x + 22 * std::cos(a), sun.y + 22 * std::sin(a)}, 2.5f, C(0xffe066));
        }
        c.Circle(sun, 13, C(0xffd23d));
        // The hills come last to hide the low sun, whose centre starts at y = 58 and ends at 28.
        Hills(c, C(0x6cc46a), C(0x9bd98c));
    });
}

}  // namespace

std::vector<TexturePtr> ToyPictures::TvFrames(int clip) {
    std::vector<TexturePtr> frames;
    if (clip <= 0) {
        frames.push_back(TestCard());
        return frames;
    }
    // Any clip above 2 gets the sun. SunFrame divides f by 3, so its sunrise completes exactly at
    // the fourth frame.
    for (int f = 0; f < 4; ++f) frames.push_back(clip == 1 ? BallFrame(f) : clip == 2 ? FishFrame(f) : SunFrame(f));
    return frames;
}

std::vector<TexturePtr> ToyPictures::Paintings() {
    std::vector<TexturePtr> out;
    out.push_back(Picture("painting_dusk", [](VectorCanvas& c) {
        Sky(c, C(0xffb38a), C(0xffe3b0));
        c.Circle({92, 30}, 11, C(0xfff2c2));
        Hills(c, C(0x8a6bbf), C(0xb79bd9));
    }));
    out.push_back(Picture("painting_flowers", [](VectorCanvas& c) {
        Sky(c, C(0xfff6e0), C(0xffe7c7));
        const Vec2 heads[] = {{50, 20}, {64, 14}, {78, 22}};
        const uint32_t petals[] = {0xff7aa2, 0xffd23d, 0x8fb8ff};
        for (int k = 0; k < 3; ++k) {
            c.Line(heads[k], {64, 50}, 2, C(0x5aa95a));
            for (int p = 0; p < 5; ++p) {
                const float a = float(p) * 1.2566f;
                c.Circle({heads[k].x + 5 * std::cos(a), heads[k].y + 5 * std::sin(a)}, 4, C(petals[k]));
            }
            c.Circle(heads[k], 3, C(0xfff3c4));
        }
        // The vase goes last, covering the point (64, 50) where the stems meet.
        c.RoundedRect({52, 46}, {76, 68}, 5, C(0x6fb6d9));
    }));
    out.push_back(Picture("painting_portrait", [](VectorCanvas& c) {
        Sky(c, C(0xbfe3c7), C(0x9fd3b0));
        c.Ellipse({64, 40}, {24, 21}, C(0xffb3c4));
        c.Ellipse({44, 22}, {7, 9}, C(0xff9ab0), -25);
        c.Ellipse({84, 22}, {7, 9}, C(0xff9ab0), 25);
        c.Ellipse({64, 46}, {10, 7}, C(0xff8fa8));
        c.Circle({60, 46}, 2, C(0x9a4a5a));
        c.Circle({68, 46}, 2, C(0x9a4a5a));
        c.Circle({55, 34}, 3, C(0x402a30));
        c.Circle({73, 34}, 3, C(0x402a30));
    }));
    return out;
}

}  // namespace wumple::content
