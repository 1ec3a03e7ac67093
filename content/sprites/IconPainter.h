// The game's icons (needs, rooms, foods, hats, buttons), painted in code at any size and packed
// into one atlas. Drawn on a 64-unit square (128 x 64 for the wide button).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/sprites/SpriteAtlas.h"

namespace wumple::content {

class IconPainter {
public:
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // Design size in units: 64 x 64, or 128 x 64 for "button_wide".
    static platform::Vec2 DesignSize(std::string_view name);
    // Paints the icon onto a canvas of its design size; false (nothing drawn) for unknown names.
    static bool Paint(std::string_view name, VectorCanvas& canvas);
    // Every icon at `pixels` per 64 units, in one atlas.
    static std::unique_ptr<SpriteAtlas> BuildAtlas(int pixels = 64);
    // Corner radius of "button_wide" in design units: the border to keep when 9-slicing it.
    static constexpr float kWideButtonBorder = 26.0f;
};

}  // namespace wumple::content
