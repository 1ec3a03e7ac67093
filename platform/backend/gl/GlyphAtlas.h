// The UI font's glyphs, rasterised on first use at the exact pixel size asked for and packed
// into one texture. Only the glyphs a screen shows are ever made, so big text on a phone's dense
// screen stays sharp without baking every size of every alphabet up front.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

class GlyphAtlas {
public:
    // Texels a side: a screen's text fits the first size many times over; an atlas that fills
    // up anyway is emptied and doubled, up to the largest, before it is only emptied.
    static constexpr int kFirstSize = 1024, kLargestSize = 2048;

    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad around the pen on the baseline, pixels
        Vec2 uv0, uv1;
        float advance = 0;
        bool visible = false;  // spaces and glyphs that did not fit draw nothing
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool ok() const { return ok_; }
    // px is the line height (ascent to descent); sizes are rounded to whole pixels. smear > 0
    // widens the glyph by that many pixels to the right (bold): exactly the glyph drawn twice that
    // far apart in one colour, in one quad.
    const Glyph& Get(uint32_t codepoint, float px, int smear = 0);
    float Ascent(float px) const;
    float Advance(uint32_t codepoint, float px) const;
    bool HasGlyph(uint32_t codepoint) const;

    // Coverage in the alpha channel over white, size() x size(); row 0 at the top.
    const std::vector<uint8_t>& coverage() const { return coverage_; }
    int size() const { return size_; }
    // Rows changed since the last TakeDirty (an empty range when nothing changed).
    void TakeDirty(int& firstRow, int& endRow);
    // Texture coordinates of a white texel, for shapes drawn with the atlas bound.
    Vec2 whiteUv() const { return {1.5f / float(size_), 1.5f / float(size_)}; }
    // A full atlas is emptied (and grown, see kFirstSize) before the next frame rather than in the
    // middle of one, whose vertices already point into it.
    void BeginFrame();
    // Times the atlas was emptied: what was drawn from it before then is elsewhere now.
    int clears() const { return clears_; }

private:
    struct Font;
    static uint64_t Key(uint32_t codepoint, int px, int smear) {
        return (uint64_t(codepoint) << 32) | (uint64_t(smear & 0xffff) << 16) | uint64_t(px & 0xffff);
    }
    void Clear();

    std::unique_ptr<Font> font_;
    bool ok_ = false;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int size_ = kFirstSize;
    std::vector<uint8_t> coverage_;
    // Shelf packing: rows of glyphs left to right.
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool full_ = false;
    int clears_ = 0;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
};

// The code point starting at *p (UTF-8); moves p past it. A broken sequence reads as U+FFFD.
uint32_t NextCodepoint(const char*& p, const char* end);

}  // namespace wumple::platform
