// The album pictures, shared by both albums: one sprite per memory, named and sized from the
// scene's start, whose pixels are drawn the first time an album opens (so they cost the start
// nothing). Without a renderer (headless) they stay pixel-less.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace wumple {

struct MemoryPictures {
    std::vector<platform::SpritePtr> pictures;
    // Draws every picture; set by the scene builder.
    std::function<void()> develop;
    bool developed = false;

    // Draws the pictures unless that has happened already.
    void Develop() {
        if (developed || !develop) return;
        developed = true;
        develop();
    }
};

using MemoryPicturesPtr = std::shared_ptr<MemoryPictures>;

}  // namespace wumple
