/*
 * Ties the toy's clip and sound to the cupboard door. A tap starts both while the door is open,
 * and Update stops both once it is not.
 */
#include "rooms/MechanicalToy.h"

#include "pet/GameSound.h"
#include "platform/anim/Animator.h"
#include "rooms/DoorsTransform.h"

namespace wumple {

void MechanicalToy::Update() {
    // With no door set the toy counts as shut in: it is kept stopped here, and a tap cannot start
    // it.
    if (doorsTransform && doorsTransform->IsOpen) return;
    if (clipPlayer && clipPlayer->isPlaying()) clipPlayer->Stop();
    if (GameSound && GameSound->MechanicalToySource && GameSound->MechanicalToySource->isPlaying())
        GameSound->MechanicalToySource->Stop();
}

void MechanicalToy::MechanicalToyActive() {
    if (!doorsTransform || !doorsTransform->IsOpen) return;
    if (clipPlayer) clipPlayer->Play("Play");
    if (GameSound && GameSound->MechanicalToySource) GameSound->MechanicalToySource->Play();
}

void MechanicalToy::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("clipPlayer", clipPlayer);
    r.Field("GameSound", GameSound);
    r.Field("doorsTransform", doorsTransform);
    r.Op("MechanicalToyActive", this, &MechanicalToy::MechanicalToyActive);
}

}  // namespace wumple
