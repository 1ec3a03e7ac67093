#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Texture.h"

namespace wumple::platform {
namespace {

std::vector<uint8_t> Grey(std::initializer_list<uint8_t> values) {
    std::vector<uint8_t> px;
    for (uint8_t v : values) px.insert(px.end(), {v, v, v, uint8_t(255 - v)});
    return px;
}

// Each level is the rounded average of the 2x2 block it covers, in every channel; an odd last
// row or column is left out, and a side of one pixel pairs with itself.
TEST(MipChain, HalvingAveragesEachBlock) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<uint8_t> src;
        std::vector<uint8_t> want;
    };
    const Case cases[] = {
        {"2x2 to one pixel, rounded", 2, 2, Grey({0, 1, 1, 1}), Grey({1})},
        {"4x2 to 2x1", 4, 2, Grey({0, 0, 200, 200, 0, 0, 100, 100}), Grey({0, 150})},
        {"3x3 leaves the last row and column out", 3, 3, Grey({10, 20, 99, 30, 40, 99, 99, 99, 99}), Grey({25})},
        {"a column of one halves down only", 1, 4, Grey({0, 100, 200, 250}), Grey({50, 225})},
        {"a single pixel stays", 1, 1, Grey({77}), Grey({77})},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        HalveRgba(c.src.data(), c.w, c.h, out);
        EXPECT_EQ(out, c.want) << c.what;
    }
}

TEST(MipChain, HalfSizeNeverReachesZero) {
    EXPECT_EQ(HalfSize(1024), 512);
    EXPECT_EQ(HalfSize(5), 2);
    EXPECT_EQ(HalfSize(1), 1);
}

}  // namespace
}  // namespace wumple::platform
