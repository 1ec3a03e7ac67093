/*
 * Judges generated textures and vector-drawn icons by measuring their pixels instead of comparing
 * them with stored images. The parameterised suite builds one texture per PatternCase, finds the
 * largest mean colour step between neighbouring columns and rows, and holds the wrap-around step
 * to about that size. The remaining tests count dark, covered or partly covered pixels to check
 * crack levels, shape areas, clipping and the icon atlas. Thresholds apply to channel values on a
 * 0 to 1 scale, as GetPixel returns them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "content/sprites/IconPainter.h"
#include "content/textures/TexturePatterns.h"

using namespace wumple::content;
using namespace wumple::platform;

namespace {

float Diff(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a); }

// Mean colour change across the boundary between column x-1 and x (wrapping), or rows.
float ColumnStep(const Texture& t, int x) {
    float sum = 0;
    // Adding the width before the modulo keeps the left neighbour's index from going negative: at
    // x = 0 and width 128 it is 127, the far edge.
    for (int y = 0; y < t.height; ++y) sum += Diff(t.GetPixel((x + t.width - 1) % t.width, y), t.GetPixel(x, y));
    return sum / float(t.height);
}
float RowStep(const Texture& t, int y) {
    float sum = 0;
    for (int x = 0; x < t.width; ++x) sum += Diff(t.GetPixel(x, (y + t.height - 1) % t.height), t.GetPixel(x, y));
    return sum / float(t.width);
}

struct PatternCase {
    const char* name;
    std::function<TexturePtr()> make;
    // False skips the row check at the wrap, for patterns whose top and bottom rows are allowed to
    // differ; columns are checked regardless.
    bool tilesVertically;
};
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class Patterns : public ::testing::TestWithParam<PatternCase> {};

// The wrap-around edge must look like any other boundary inside the texture: no visible seam.
TEST_P(Patterns, TileWithoutASeam) {
    TexturePtr t = GetParam().make();
    ASSERT_EQ(t->width, 128);
    ASSERT_EQ(t->pixels.size(), size_t(128 * 128 * 4));
    float worstColumn = 0, worstRow = 0;
    // Starts at 1 because index 0 is the wrap-around boundary, which must not help set its own
    // limit.
    for (int i = 1; i < 128; ++i) {
        worstColumn = std::max(worstColumn, ColumnStep(*t, i));
        worstRow = std::max(worstRow, RowStep(*t, i));
    }
    // The constant term leaves room where inner steps are close to zero, as across the columns of
    // horizontal stripes. A worst inner step of 0.2 allows 0.26 at the wrap.
    EXPECT_LE(ColumnStep(*t, 0), worstColumn * 1.25f + 0.01f);
    if (GetParam().tilesVertically) {
        EXPECT_LE(RowStep(*t, 0), worstRow * 1.25f + 0.01f);
    }
    // And it is a pattern, not a flat fill.
    EXPECT_GT(worstColumn + worstRow, 0.02f);
}

const Color kA = Color::Hex(0xfde2ea), kB = Color::Hex(0x7a4b36);
INSTANTIATE_TEST_SUITE_P(
    TexturePatterns, Patterns,
    ::testing::Values(PatternCase{"Stripes", [] { return TexturePatterns::Stripes(kA, kB, 6, 128); }, true},
                      PatternCase{"HorizontalStripes", [] { return TexturePatterns::Stripes(kA, kB, 5, 128, false); }, true},
                      PatternCase{"Dots", [] { return TexturePatterns::Dots(kA, kB, 5, 0.3f, 128); }, true},
                      PatternCase{"Checks", [] { return TexturePatterns::Checks(kA, kB, 7, 128); }, true},
                      PatternCase{"Wood", [] { return TexturePatterns::WoodPlanks(kA, kB, 5, 128); }, true},
                      PatternCase{"Tiles", [] { return TexturePatterns::Tiles(kA, kB, 3, 128); }, true},
                      PatternCase{"Gradient", [] { return TexturePatterns::Gradient(kA, kB, 128); }, false},
                      PatternCase{"EggShell", [] { return TexturePatterns::EggShell(kA, kB, 3, 3, 128); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TexturePatterns, EggCracksGrowWithTheLevel) {
    // Counts by red alone: both shell colours used below have red above 0.9, so only something
    // darker drawn over them is counted.
    auto darkPixels = [](const Texture& t) {
        int n = 0;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) n += t.GetPixel(x, y).r < 0.45f;
        return n;
    };
    // Overwritten at level 0 before it is ever compared, so level 1 is measured against the
    // uncracked count of 0 and needs at least 21 dark pixels.
    int previous = -1;
    for (int level = 0; level <= 3; ++level) {
        int dark = darkPixels(*TexturePatterns::EggShell(Color::Hex(0xfff4e0), Color::Hex(0xf5b8c8), level, 3, 128));
        if (level == 0) {
            EXPECT_EQ(dark, 0);
        } else {
            EXPECT_GT(dark, previous + 20) << "level " << level;
        }
        previous = dark;
    }
    // A level above 3 has to draw exactly what level 3 draws, which also requires equal arguments
    // to give equal pixels.
    EXPECT_EQ(TexturePatterns::EggShell(kA, kB, 9, 3, 64)->pixels, TexturePatterns::EggShell(kA, kB, 3, 3, 64)->pixels);
}

TEST(VectorCanvas, FillsAntiAliasedShapesWithTheRightArea) {
    Texture t("t", 64, 64);
    std::fill(t.pixels.begin(), t.pixels.end(), uint8_t(0));
    VectorCanvas c(t, 0, 0, 64, 64, 32);  // two pixels per unit
    c.Circle({16, 16}, 10, Color::White());
    double alpha = 0;
    int partial = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float a = t.GetPixel(x, y).a;
            alpha += a;
            partial += a > 0.05f && a < 0.95f;
        }
    // Summed alpha is the covered area in pixels: a radius of 10 units is 20 pixels, so about
    // 1257, with a tolerance of about 12.6.
    EXPECT_NEAR(alpha, kPi * 20 * 20, kPi * 20 * 20 * 0.01);
    EXPECT_GT(partial, 40) << "edges are anti-aliased";

    // A gradient square: exact area, colour running from one end to the other.
    Texture g("g", 32, 32);
    std::fill(g.pixels.begin(), g.pixels.end(), uint8_t(0));
    VectorCanvas gc(g, 0, 0, 32, 32, 32);
    // At one pixel per unit the corners fall on pixel borders, so coverage is all or nothing and
    // 24 by 24 pixels can be expected exactly.
    gc.Polygon({{4, 4}, {28, 4}, {28, 28}, {4, 28}}, Paint::Linear({4, 0}, Color(1, 0, 0), {28, 0}, Color(0, 0, 1)));
    int inked = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) inked += g.GetPixel(x, y).a > 0.5f;
    EXPECT_EQ(inked, 24 * 24);
    EXPECT_GT(g.GetPixel(5, 16).r, 0.9f);
    EXPECT_GT(g.GetPixel(27, 16).b, 0.9f);
    // Drawing never leaves the canvas region.
    Texture big("b", 64, 64);
    std::fill(big.pixels.begin(), big.pixels.end(), uint8_t(0));
    VectorCanvas region(big, 16, 16, 16, 16, 16);
    // A radius of 40 units covers the whole 16-pixel region, which spans columns 16 to 31; columns
    // 15 and 32 are the first ones outside it.
    region.Circle({8, 8}, 40, Color::White());
    EXPECT_EQ(big.GetPixel(15, 20).a, 0.0f);
    EXPECT_EQ(big.GetPixel(32, 20).a, 0.0f);
    EXPECT_EQ(big.GetPixel(20, 20).a, 1.0f);
}

TEST(IconAtlas, EveryIconHasInkUnknownNamesGetThePlaceholder) {
    const std::vector<std::string> wanted = {
        "hunger", "happiness", "toilet", "sleep", "health", "coin", "kitchen", "bathroom", "bedroom", "livingroom",
        "apple", "carrot", "cake", "milk", "bread", "cheese", "icecream", "watermelon", "hat_cap", "hat_crown",
        "hat_party", "hat_bow", "button_round", "button_wide", "arrow_left", "arrow_right", "close", "star", "heart",
        "cloud", "lock", "gift"};
    auto atlas = IconPainter::BuildAtlas(64);
    const Texture& tex = *atlas->texture();
    // Cut down to the rows the icons use; every icon below is still found where it was painted.
    EXPECT_LT(tex.height, tex.width);
    EXPECT_EQ(tex.pixels.size(), std::size_t(tex.width) * std::size_t(tex.height) * 4);
    std::vector<std::array<int, 4>> rects;
    for (const std::string& name : wanted) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(atlas->Has(name));
        SpritePtr s = atlas->Get(name);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->texture, atlas->texture());
        int x, y, w, h;
        SpriteAtlas::PixelRect(*s, x, y, w, h);
        EXPECT_EQ(h, 64);
        EXPECT_EQ(w, name == "button_wide" ? 128 : 64);
        ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= tex.width && y + h <= tex.height);
        int ink = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) ink += tex.GetPixel(px, py).a > 0.5f;
        // For a 64 by 64 icon this asks for more than 682 pixels above half opacity.
        EXPECT_GT(ink, w * h / 6) << "too little drawn to read at 64 px";
        EXPECT_LT(ink, w * h) << "an icon needs some background around it";
        // Rectangles are half-open, so icons that merely touch pass: one ending at 64 and one
        // starting at 64 do not overlap.
        for (auto& r : rects)
            EXPECT_FALSE(x < r[0] + r[2] && r[0] < x + w && y < r[1] + r[3] && r[1] < y + h) << "overlaps another icon";
        rects.push_back({x, y, w, h});
    }
    SpritePtr unknown = atlas->Get("no_such_icon");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown, atlas->placeholder());
    EXPECT_FALSE(atlas->Has("no_such_icon"));
    int x, y, w, h;
    SpriteAtlas::PixelRect(*unknown, x, y, w, h);
    EXPECT_GT(tex.GetPixel(x + 2, y + h / 2).a, 0.9f);

    // Bigger atlases draw the same icons crisper, not differently placed.
    auto big = IconPainter::BuildAtlas(128);
    SpriteAtlas::PixelRect(*big->Get("star"), x, y, w, h);
    EXPECT_EQ(w, 128);
    EXPECT_FALSE(IconPainter::Has("no_such_icon"));
}

}  // namespace
