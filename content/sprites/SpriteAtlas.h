// Many small named images packed into one texture, handed out as sprites; an unknown name gets
// a loud placeholder rather than nothing, so a missing icon shows up on screen, not as a crash.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/sprites/VectorCanvas.h"
#include "platform/render/Texture.h"

namespace wumple::content {

class SpriteAtlas {
public:
    using SpritePtr = platform::SpritePtr;
    using TexturePtr = platform::TexturePtr;

    SpriteAtlas(std::string name, int width, int height, int padding = 2);

    // Packs a w x h pixel cell and paints it; `units` design units span the cell's width.
    // Returns null (and adds nothing) when the atlas is full or the name is taken.
    SpritePtr Add(const std::string& name, int w, int h, float units, const std::function<void(VectorCanvas&)>& paint);

    SpritePtr Get(std::string_view name) const;  // the placeholder for an unknown name
    // Cuts the texture's height down to the rows in use (a multiple of 32, so its smaller
    // levels halve evenly); the sprites handed out so far follow. Nothing more can be added.
    void Trim();
    bool Has(std::string_view name) const;
    const SpritePtr& placeholder() const { return placeholder_; }
    const TexturePtr& texture() const { return texture_; }
    std::vector<std::string> names() const;

    // The sprite's pixel rectangle in the atlas texture.
    static void PixelRect(const platform::Sprite& s, int& x, int& y, int& w, int& h);

private:
    TexturePtr texture_;
    int padding_;
    int cursorX_, cursorY_, shelfHeight_ = 0;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    SpritePtr placeholder_;
};

}  // namespace wumple::content
