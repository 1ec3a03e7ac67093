/*
 * Asks agePlayer on each Update whether the stage is a care stage and gives the three wash
 * components that enabled state. Without an agePlayer they are switched off.
 */
#include "rooms/EnableWashScripts.h"

#include "core/AgePlayer.h"
#include "rooms/Dush.h"
#include "rooms/Gubka.h"
#include "rooms/GubkaDragDrop.h"

namespace wumple {

void EnableWashScripts::Update() {
    const bool on = agePlayer && agePlayer->IsCareStage();
    // The casts give the list one element type; unset entries are skipped.
    for (platform::Component* c : {static_cast<platform::Component*>(dush), static_cast<platform::Component*>(gubka),
                                   static_cast<platform::Component*>(gubkaDragDrop)})
        if (c) c->SetEnabled(on);
}

void EnableWashScripts::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("dush", dush);
    r.Field("gubka", gubka);
    r.Field("gubkaDragDrop", gubkaDragDrop);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
