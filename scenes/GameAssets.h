// The content kit's generated assets (meshes, sounds, icons), made once per process and shared
// by every scene build: a restart or a return from a mini-game does not synthesize them again.
// Assets are never changed after they are made; scenes copy a material before tinting it.
#pragma once

#include <memory>

#include "content/meshes/MeshFactory.h"
#include "content/sound/SoundBank.h"
#include "content/sprites/SpriteAtlas.h"

namespace wumple {

struct GameAssets {
    content::MeshFactory meshes;
    content::SoundBank sounds;
    std::unique_ptr<content::SpriteAtlas> icons;
    GameAssets();
    ~GameAssets();
};

}  // namespace wumple
