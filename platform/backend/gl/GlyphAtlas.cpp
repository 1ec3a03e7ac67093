/*
 * Turns code points into rectangles of one square coverage bitmap: stb_truetype rasterises a glyph
 * the first time its code point, size and smear are asked for, and later calls find it in a map.
 * Glyphs fill shelves from left to right and top to bottom, and the rows written gather into one
 * dirty range until TakeDirty hands it over. A glyph that finds no room only sets a flag; the next
 * BeginFrame then empties the bitmap, so texture coordinates given out within a frame stay good
 * for that frame. BeginFrame therefore comes before a frame's first Get.
 */
#include "platform/backend/gl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/gl/EmbeddedFont.h"

// Our own copy, private to this file: no clash with any other stb_truetype in the program.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace wumple::platform {

namespace {

constexpr int kPad = 1;       // empty texels around each glyph, so filtering never bleeds
constexpr int kWhite = 4;     // the white block in the top-left corner
constexpr uint32_t kReplacement = 0xFFFD;

// Drawing and measuring both round here, so 15.6 and 16.2 share the glyphs and metrics of 16
// pixels.
int Quantize(float px) { return std::clamp(int(std::lround(px)), 4, 512); }

}  // namespace

// stbtt_fontinfo points into the font data rather than copying it, so kUiFontData must outlive
// this.
struct GlyphAtlas::Font {
    stbtt_fontinfo info{};
};

// Needs p < end. At least one byte is consumed, so a loop up to end finishes; a broken sequence
// stops p at the byte that does not continue it, which is then read afresh as a lead byte.
uint32_t NextCodepoint(const char*& p, const char* end) {
    const auto c = static_cast<unsigned char>(*p++);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || end - p < extra) return kReplacement;
    // Keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask 0x0F, so cp
    // goes 0x2, 0x82, 0x20AC.
    uint32_t cp = c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto b = static_cast<unsigned char>(*p);
        if ((b & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (b & 0x3F);
        ++p;
    }
    return cp;
}

GlyphAtlas::GlyphAtlas() : font_(std::make_unique<Font>()), coverage_(std::size_t(kFirstSize) * kFirstSize, 0) {
    ok_ = stbtt_InitFont(&font_->info, kUiFontData, stbtt_GetFontOffsetForIndex(kUiFontData, 0)) != 0;
    Clear();
}

// Defined here because unique_ptr needs the complete Font to delete it.
GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Clear() {
    glyphs_.clear();
    std::fill(coverage_.begin(), coverage_.end(), uint8_t(0));
    for (int y = 0; y < kWhite; ++y)
        std::fill_n(coverage_.begin() + std::ptrdiff_t(y * size_), kWhite, uint8_t(255));
    // The first shelf starts right of the white block and counts its height, so the next shelf
    // cannot cover the block.
    shelfX_ = kWhite + kPad;
    shelfY_ = 0;
    shelfH_ = kWhite;
    full_ = false;
    // The texture still shows the old glyphs, so all rows have to go up again.
    dirtyBegin_ = 0;
    dirtyEnd_ = size_;
}

void GlyphAtlas::BeginFrame() {
    if (full_) {
        if (size_ < kLargestSize) {
            size_ *= 2;
            // The new size must be in place before Clear, which uses it to lay out the white block
            // and the dirty range.
            coverage_.assign(std::size_t(size_) * std::size_t(size_), 0);
        }
        Clear();
        ++clears_;
    }
}

// One range spans everything written: glyphs in rows 0 to 20 and 300 to 320 give 0 to 320.
void GlyphAtlas::TakeDirty(int& firstRow, int& endRow) {
    firstRow = dirtyBegin_;
    endRow = dirtyEnd_;
    dirtyBegin_ = dirtyEnd_ = 0;
}

float GlyphAtlas::Ascent(float px) const {
    if (!ok_) return px * 0.8f;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &gap);
    return float(ascent) * stbtt_ScaleForPixelHeight(&font_->info, float(Quantize(px)));
}

// Index 0 is the font's missing glyph; for such a code point Get and Advance turn to U+FFFD.
bool GlyphAtlas::HasGlyph(uint32_t codepoint) const {
    return ok_ && stbtt_FindGlyphIndex(&font_->info, int(codepoint)) != 0;
}

// Reads metrics only, so measuring text takes no room in the atlas. The rounding and the
// replacement match Get, so measured and drawn widths agree.
float GlyphAtlas::Advance(uint32_t codepoint, float px) const {
    if (!ok_) return px * 0.5f;
    int glyph = stbtt_FindGlyphIndex(&font_->info, int(codepoint));
    if (!glyph) glyph = stbtt_FindGlyphIndex(&font_->info, int(kReplacement));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font_->info, glyph, &advance, &bearing);
    return float(advance) * stbtt_ScaleForPixelHeight(&font_->info, float(Quantize(px)));
}

// The reference stays good while other glyphs are added, since an unordered_map does not move its
// elements, but not past the BeginFrame that empties the atlas.
const GlyphAtlas::Glyph& GlyphAtlas::Get(uint32_t codepoint, float px, int smear) {
    const int size = Quantize(px);
    smear = std::clamp(smear, 0, 64);
    auto [it, fresh] = glyphs_.try_emplace(Key(codepoint, size, smear));
    Glyph& g = it->second;
    if (!fresh || !ok_) return g;
    int index = stbtt_FindGlyphIndex(&font_->info, int(codepoint));
    if (!index) index = stbtt_FindGlyphIndex(&font_->info, int(kReplacement));
    const float scale = stbtt_ScaleForPixelHeight(&font_->info, float(size));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font_->info, index, &advance, &bearing);
    g.advance = float(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font_->info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int inkW = x1 - x0, w = inkW + smear, h = y1 - y0;
    // A space ends here: cached with its advance, but never visible.
    if (inkW <= 0 || h <= 0) return g;
    if (shelfX_ + w + kPad > size_) {
        shelfY_ += shelfH_ + kPad;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + kPad > size_ || w + kPad > size_) {
        // Out of room: this glyph waits for the next frame's fresh atlas.
        full_ = true;
        // Without this, a later Get in the same frame would find the unfinished entry instead of
        // trying again.
        glyphs_.erase(it);
        static const Glyph kNone{};
        return kNone;
    }
    const int ax = shelfX_, ay = shelfY_;
    uint8_t* at = &coverage_[std::size_t(ay) * size_ + std::size_t(ax)];
    stbtt_MakeGlyphBitmap(&font_->info, at, inkW, h, size_, scale, scale, index);
    if (smear > 0) {
        // Over-blending the same colour twice: 1 - (1 - a)(1 - b), which does not care for order.
        for (int y = 0; y < h; ++y) {
            uint8_t* row = at + std::size_t(y) * size_;
            // Runs right to left so that row[x - smear] still holds the original ink when it is
            // read.
            for (int x = w - 1; x >= 0; --x) {
                const int a = x < inkW ? row[x] : 0, b = x >= smear ? row[x - smear] : 0;
                // Two halves, 128 and 128, give 255 - 127 * 127 / 255 = 192.
                row[x] = uint8_t(255 - (255 - a) * (255 - b) / 255);
            }
        }
    }
    shelfX_ += w + kPad;
    shelfH_ = std::max(shelfH_, h);
    // An empty range must not take part in the minimum: after TakeDirty it begins at 0, which
    // would drag in every row above this glyph.
    dirtyBegin_ = dirtyEnd_ > dirtyBegin_ ? std::min(dirtyBegin_, ay) : ay;
    dirtyEnd_ = std::max(dirtyEnd_, ay + h);
    g.x0 = float(x0);
    g.y0 = float(y0);
    // The quad grows with the smear but the advance does not, so bold text is as wide as plain
    // text.
    g.x1 = float(x1 + smear);
    g.y1 = float(y1);
    const float side = float(size_);
    g.uv0 = {float(ax) / side, float(ay) / side};
    g.uv1 = {float(ax + w) / side, float(ay + h) / side};
    g.visible = true;
    return g;
}

}  // namespace wumple::platform
