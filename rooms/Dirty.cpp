/*
 * Picks the material's main texture again on each Update from the pet's toilet value: 29.9 gives
 * the dirty one, exactly 30 the clean one.
 */
#include "rooms/Dirty.h"

#include "core/Wumple.h"
#include "pet/ReflectHelpers.h"

namespace wumple {

void Dirty::Update() {
    if (!material || !wumple) return;
    material->mainTexture = wumple->toilet < kDirtyBelow ? dirtyTexture : cleanTexture;
}

void Dirty::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("wumple", wumple);
    ReflectAsset(r, "material", material);
    ReflectAsset(r, "dirtyTexture", dirtyTexture);
    ReflectAsset(r, "cleanTexture", cleanTexture);
}

}  // namespace wumple
