/*
 * Gives one donut and its plate a random look at Start. Pick chooses from each list, and a missing
 * object, renderer or an empty list leaves that part looking as it was.
 */
#include "minigames/cp/CP_Donut_and_Plates.h"

#include "pet/ReflectHelpers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"

namespace wumple {

namespace {

// Returns a pointer into the list, good only while the list is unchanged, or null when it is
// empty. Without a random source the first entry is taken. The index is used as it comes, so Range
// must stay below the size.
template <class T>
const T* Pick(const std::vector<T>& list, platform::Random* random) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(random ? random->Range(0, int(list.size())) : 0)];
}

}  // namespace

void CP_Donut_and_Plates::Start() {
    platform::Random* random = services().random;
    if (DonutSprite)
        if (auto* r = DonutSprite->GetComponent<platform::MeshRenderer>())
            if (const platform::MaterialPtr* m = Pick(Donuts_sprites, random)) r->sharedMaterial = *m;
    if (plateObj)
        if (auto* r = plateObj->GetComponent<platform::MeshRenderer>())
            if (const platform::TexturePtr* tex = Pick(plates_textures, random)) r->material().mainTexture = *tex;
}

void CP_Donut_and_Plates::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("DonutSprite", DonutSprite);
    ReflectAssets(r, "Donuts_sprites", Donuts_sprites);
    r.Field("plateObj", plateObj);
    ReflectAssets(r, "plates_textures", plates_textures);
}

}  // namespace wumple
