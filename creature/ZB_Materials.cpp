/*
 * Chooses one of four textures for the creature's material each frame from its current needs.
 */
#include "creature/ZB_Materials.h"

#include "creature/ZB_Wumple.h"
#include "pet/ReflectHelpers.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void ZB_Materials::Update() {
    if (!zb_wumple || !material1) return;
    const ZB_Wumple& w = *zb_wumple;
    // The first need below kLow wins, not the lowest: toilet 39 with hunger 5 still shows
    // dirtyText. A need at exactly 40 does not count.
    material1->mainTexture = w.toilet < kLow ? dirtyText : w.hunger < kLow ? hungryTex : w.sick < kLow ? sickTex : clearTex;
}

void ZB_Materials::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_wumple", zb_wumple);
    ReflectAsset(r, "clearTex", clearTex);
    ReflectAsset(r, "dirtyText", dirtyText);
    ReflectAsset(r, "hungryTex", hungryTex);
    ReflectAsset(r, "sickTex", sickTex);
}

}  // namespace wumple
