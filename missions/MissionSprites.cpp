/*
 * Exposes each goal's picture under the sprite name in the goal table, matching them by index.
 */
#include "missions/MissionSprites.h"

#include "pet/ReflectHelpers.h"

namespace wumple {

void MissionSprites::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    for (std::size_t g = 0; g < sprites.size(); ++g) ReflectAsset(r, MissionGoals()[g].sprite, sprites[g]);
}

}  // namespace wumple
