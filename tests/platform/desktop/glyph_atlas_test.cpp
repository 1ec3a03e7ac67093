#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/gl/GlyphAtlas.h"

namespace wumple::platform::testing {
namespace {

// A bold glyph in one quad must look exactly like the glyph drawn twice, `smear` pixels apart,
// in one colour: coverage 1 - (1 - a)(1 - b) of the plain glyph and itself moved on.
TEST(GlyphAtlas, ABoldGlyphIsThePlainOneOverItselfMovedOn) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.ok());
    constexpr int kSmear = 2;
    const GlyphAtlas::Glyph plain = atlas.Get('W', 24);
    const GlyphAtlas::Glyph bold = atlas.Get('W', 24, kSmear);
    ASSERT_TRUE(plain.visible && bold.visible);
    EXPECT_EQ(bold.advance, plain.advance);
    EXPECT_EQ(bold.x1 - bold.x0, plain.x1 - plain.x0 + kSmear);
    const auto at = [&](const GlyphAtlas::Glyph& g, int x, int y) -> int {
        const int ax = int(std::lround(g.uv0.x * GlyphAtlas::kSize)), ay = int(std::lround(g.uv0.y * GlyphAtlas::kSize));
        return atlas.coverage()[std::size_t(ay + y) * GlyphAtlas::kSize + std::size_t(ax + x)];
    };
    const int w = int(plain.x1 - plain.x0), h = int(plain.y1 - plain.y0);
    int inked = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w + kSmear; ++x) {
            const int a = x < w ? at(plain, x, y) : 0, b = x >= kSmear ? at(plain, x - kSmear, y) : 0;
            EXPECT_EQ(at(bold, x, y), 255 - (255 - a) * (255 - b) / 255) << x << "," << y;
            inked += at(bold, x, y) > 128;
        }
    EXPECT_GT(inked, 20);
}

}  // namespace
}  // namespace wumple::platform::testing
