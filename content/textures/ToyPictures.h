// Pictures for the living room's toys, painted once: the TV's cartoons (a few frames each, shown
// in turn) and the painting's canvases.
#pragma once

#include <vector>

#include "platform/render/Texture.h"

namespace wumple::content {

struct ToyPictures {
    // The frames of TV clip `clip`: 0 the test card nobody sees, 1 a bouncing ball, 2 a fish
    // swimming by, 3 the sun coming up over the hills.
    static std::vector<platform::TexturePtr> TvFrames(int clip);
    static constexpr int kTvClips = 4;
    // The painting's canvases: hills at dusk, a vase of flowers, a pig's portrait.
    static std::vector<platform::TexturePtr> Paintings();
};

}  // namespace wumple::content
