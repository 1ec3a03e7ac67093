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
        const int ax = int(std::lround(g.uv0.x * float(atlas.size())));
        const int ay = int(std::lround(g.uv0.y * float(atlas.size())));
        return atlas.coverage()[std::size_t(ay + y) * std::size_t(atlas.size()) + std::size_t(ax + x)];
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

// The atlas starts small; one that fills up is emptied before the next frame and doubled, until
// it is as large as it gets, after which it is only emptied. A glyph that did not fit is made
// again in the fresh atlas.
TEST(GlyphAtlas, AFullAtlasGrowsOnceThenOnlyEmpties) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.ok());
    EXPECT_EQ(atlas.size(), GlyphAtlas::kFirstSize);
    const auto fill = [&] {
        for (int px = 40; px < 400; ++px)
            for (uint32_t c = 'A'; c <= 'Z'; ++c)
                if (!atlas.Get(c, float(px)).visible) return uint32_t(c) | uint32_t(px) << 8;
        return 0u;
    };
    const uint32_t missed = fill();
    ASSERT_NE(missed, 0u) << "the atlas never filled";
    EXPECT_EQ(atlas.size(), GlyphAtlas::kFirstSize) << "it grows between frames, not in one";
    atlas.BeginFrame();
    EXPECT_EQ(atlas.size(), GlyphAtlas::kLargestSize);
    EXPECT_EQ(atlas.clears(), 1);
    const GlyphAtlas::Glyph again = atlas.Get(missed & 0xff, float(missed >> 8));
    EXPECT_TRUE(again.visible);
    EXPECT_LT(again.uv1.x, 1.0f);
    int first = 0, end = 0;
    atlas.TakeDirty(first, end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, GlyphAtlas::kLargestSize) << "the whole grown atlas goes up";
    ASSERT_NE(fill(), 0u);
    atlas.BeginFrame();
    EXPECT_EQ(atlas.size(), GlyphAtlas::kLargestSize);
    EXPECT_EQ(atlas.clears(), 2);
    EXPECT_EQ(atlas.coverage().size(), std::size_t(GlyphAtlas::kLargestSize) * GlyphAtlas::kLargestSize);
}

}  // namespace
}  // namespace wumple::platform::testing
