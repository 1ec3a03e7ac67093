/*
 * Packs painted cells into one texture, shelf by shelf, and finds them again by name. Add moves a
 * cursor along the current shelf, paints the cell through a VectorCanvas and stores a sprite whose
 * UVs are fractions of the texture size. Trim changes that size, so it has to rewrite the UVs, and
 * it belongs after the last Add.
 */
#include "content/sprites/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

namespace wumple::content {

using platform::Color;
using platform::Sprite;
using platform::Vec2;

// The placeholder goes through Add itself, so it takes the first cell. With padding 2 the texture
// must be at least 36 x 36 (2 + 32 + 2), or Add returns null and Get has no fallback.
SpriteAtlas::SpriteAtlas(std::string name, int width, int height, int padding)
    : texture_(std::make_shared<platform::Texture>(std::move(name), width, height)),
      padding_(padding),
      cursorX_(padding),
      cursorY_(padding) {
    std::fill(texture_->pixels.begin(), texture_->pixels.end(), uint8_t(0));
    texture_->repeat = false;
    // Magenta with a question mark: impossible to mistake for a real icon.
    placeholder_ = Add("placeholder", 32, 32, 32, [](VectorCanvas& c) {
        c.RoundedRect({1, 1}, {31, 31}, 6, Color::Hex(0xff00cc));
        c.Arc({16, 12}, 6, 180, 360 + 90, 4, Color::White());
        c.Line({16, 18}, {16, 20}, 4, Color::White());
        c.Circle({16, 26}, 2.2f, Color::White());
    });
}

SpriteAtlas::SpritePtr SpriteAtlas::Add(const std::string& name, int w, int h, float units,
                                        const std::function<void(VectorCanvas&)>& paint) {
    if (sprites_.count(name) || w <= 0 || h <= 0) return nullptr;
    const int W = texture_->width, H = texture_->height;
    // Shelf packing: left to right, a new shelf when the row is full.
    if (cursorX_ + w + padding_ > W) {
        cursorX_ = padding_;
        cursorY_ += shelfHeight_ + padding_;
        shelfHeight_ = 0;
    }
    // The width test catches a cell too wide even for an empty shelf.
    if (cursorY_ + h + padding_ > H || w + 2 * padding_ > W) return nullptr;
    int x = cursorX_, y = cursorY_;
    cursorX_ += w + padding_;
    shelfHeight_ = std::max(shelfHeight_, h);

    VectorCanvas canvas(*texture_, x, y, w, h, units);
    paint(canvas);
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = texture_;
    s->uvMin = {float(x) / float(W), float(y) / float(H)};
    s->uvMax = {float(x + w) / float(W), float(y + h) / float(H)};
    sprites_.emplace(name, s);
    ++texture_->version;
    return s;
}

void SpriteAtlas::Trim() {
    platform::Texture& t = *texture_;
    const int used = cursorY_ + shelfHeight_ + padding_;
    // Rounds up: 70 used rows give 96. The min stops a height that is no multiple of 32 from
    // growing.
    const int h = std::min(t.height, (used + 31) / 32 * 32);
    if (h == t.height) return;
    const float was = float(t.height);
    t.pixels.resize(std::size_t(t.width) * std::size_t(h) * 4);
    t.pixels.shrink_to_fit();
    t.height = h;
    ++t.version;
    // Callers share these Sprite objects, so editing them in place updates the handed-out ones
    // too. Row 34 of 256 is stored as 0.1328; times 256 it rounds back to 34, then becomes 34 /
    // 96.
    for (auto& [n, sprite] : sprites_) {
        // Exactly the same rows, in the new height's terms.
        sprite->uvMin.y = float(std::lround(sprite->uvMin.y * was)) / float(h);
        sprite->uvMax.y = float(std::lround(sprite->uvMax.y * was)) / float(h);
    }
    // With the cursor at the bottom edge, Add's height test fails for a cell of any size.
    cursorY_ = h;  // full
}

SpriteAtlas::SpritePtr SpriteAtlas::Get(std::string_view name) const {
    auto it = sprites_.find(name);
    return it != sprites_.end() ? it->second : placeholder_;
}

bool SpriteAtlas::Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

// Rounds both edges and subtracts, undoing Add's division. A sprite without a texture gives all
// zeros.
void SpriteAtlas::PixelRect(const Sprite& s, int& x, int& y, int& w, int& h) {
    const int W = s.texture ? s.texture->width : 0, H = s.texture ? s.texture->height : 0;
    x = int(std::lround(s.uvMin.x * float(W)));
    y = int(std::lround(s.uvMin.y * float(H)));
    w = int(std::lround(s.uvMax.x * float(W))) - x;
    h = int(std::lround(s.uvMax.y * float(H))) - y;
}

}  // namespace wumple::content
