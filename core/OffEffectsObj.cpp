/*
 * Switches both tear objects off every frame while the stage is 0 or 1 or the pet sleeps. It never
 * switches them on.
 */
#include "core/OffEffectsObj.h"

#include "core/AgePlayer.h"
#include "pet/Bedroom.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void OffEffectsObj::Update() {
    // A missing agePlayer counts as born and a missing bedroom as awake.
    const bool unborn = agePlayer && (agePlayer->age == 0 || agePlayer->age == 1);
    if (!unborn && !(bedroom && bedroom->IsSleep)) return;
    for (platform::GameObject* tears : {tearsLeft, tearsRight})
        if (tears) tears->SetActive(false);
}

void OffEffectsObj::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePlayer", agePlayer);
    r.Field("bedroom", bedroom);
    r.Field("tearsLeft", tearsLeft);
    r.Field("tearsRight", tearsRight);
}

}  // namespace wumple
