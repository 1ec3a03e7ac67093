// The content kit's generated assets (meshes, sounds, icons), made once per process and shared
// by every scene build: a restart or a return from a mini-game does not synthesize them again.
// Assets are never changed after they are made; scenes copy a material before tinting it.
#pragma once

#include <atomic>
#include <memory>

#include "content/meshes/MeshFactory.h"
#include "content/sound/SoundBank.h"
#include "content/sprites/SpriteAtlas.h"

namespace wumple {

struct GameAssets {
    content::MeshFactory meshes;
    content::SoundBank sounds;
    std::unique_ptr<content::SpriteAtlas> icons;
    // progress, if given, rises from 0 to 1 as the assets are made (for the start-up's loading
    // bar; it may be read from another thread).
    explicit GameAssets(std::atomic<float>* progress = nullptr);
    ~GameAssets();
};

}  // namespace wumple
