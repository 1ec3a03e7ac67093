// The wallpapers, floors and pictures sold in the room stores, by name. Each is painted the first
// time it is asked for and kept for the whole process: a store texture costs nothing until a
// room or a store button shows it, and a restart paints nothing again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace wumple::content {

class StoreTextures {
public:
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // The texture at `size` pixels a side; null for unknown names. Safe from any thread.
    static platform::TexturePtr Get(std::string_view name, int size = kSurfaceSize);
    static constexpr int kSurfaceSize = 128;  // on the walls and floors, as the rooms' own
    static constexpr int kButtonSize = 48;    // the picture on a store button
};

}  // namespace wumple::content
