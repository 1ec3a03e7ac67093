// The photo album in the main scene: the pictures of the pet's stages, shared by both albums,
// and the album the tuning picks (memories, or polaroids in the configured ad flavour), built into
// the album panel behind the photo icon.
#pragma once

#include <memory>

#include "rewards/AdFlavour.h"
#include "scenes/MainSceneParts.h"

namespace wumple {

struct HouseParts;
struct MainTuning;

void BuildAlbum(platform::Scene& s, std::shared_ptr<GameAssets> kit, main_scene::Core& c, const HouseParts& house,
                const MainTuning& t, AdFlavour ads);

}  // namespace wumple
