/*
 * Switches between the room view and the bath close-up by rewriting the camera's position and
 * field of view and toggling hint objects. Start has to save the room view first, because
 * MoveMainPos puts back exactly what was saved. MoveToBath opens a wash and clears the latch b,
 * Update uses that latch to swap cloudGubka for cloudDush, and MoveMainPos closes the wash and
 * resets the pet, foam and gubka.
 */
#include "rooms/CameraBath.h"

#include "core/AgePlayer.h"
#include "core/EnableMenuAge.h"
#include "core/Wumple.h"
#include "pet/MainEmocions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "rooms/Gubka.h"
#include "rooms/GubkaDragDrop.h"
#include "rooms/MoveBath.h"

namespace wumple {

namespace {
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void CameraBath::Start() {
    if (!mainCamera) return;
    startPos = mainCamera->gameObject()->transform().position();
    focalLengthStart = mainCamera->fieldOfView;
}

void CameraBath::MoveToBath() {
    // A toilet value of 39 still lets the close-up open; at 40 or more, or without a wumple, the
    // call returns before changing anything.
    if (!wumple || wumple->toilet >= 40) return;
    b = false;
    if (mainCamera) {
        const MoveBath* pet = ShownStageBath(agePlayer);
        // When ShownStageBath gives null, the ordinary bathPos is used.
        mainCamera->gameObject()->transform().SetPosition(pet && pet->needSmallBath ? smallBathPos : bathPos);
        mainCamera->fieldOfView = focalLenghtBath;
    }
    // The room buttons go with the other menus: a room change would leave the camera here.
    if (menus) menus->hiddenByCloseUp = true;
    Show(mainMenuCanvas, false);
    Show(cloudPointMain, false);
    Show(bathCanvas, true);
    Show(cloudWash, true);
    Show(cloudGubka, true);
    Show(cloudDush, false);
}

void CameraBath::MoveMainPos() {
    if (mainCamera) {
        mainCamera->gameObject()->transform().SetPosition(startPos);
        mainCamera->fieldOfView = focalLengthStart;
    }
    if (menus) menus->hiddenByCloseUp = false;
    Show(mainMenuCanvas, true);
    Show(cloudPointMain, true);
    Show(bathCanvas, false);
    // cloudGubka and cloudDush are left as they are here; the next MoveToBath sets both again.
    Show(cloudWash, false);
    // The model in CurrentAgeStage is searched first; ShownStageBath is the fallback when there is
    // no model or it has no MoveBath.
    platform::GameObject* model = MainEmocions ? MainEmocions->CurrentAgeStage : nullptr;
    MoveBath* bath = model ? model->GetComponentInChildren<MoveBath>(true) : nullptr;
    if (!bath) bath = ShownStageBath(agePlayer);
    if (bath) bath->MoveFromBath();
    if (gubkaFoam) gubkaFoam->DestroyBubbles();
    if (gubka) gubka->resetGubka();
}

void CameraBath::Update() {
    if (!agePlayer || !agePlayer->IsCareStage()) return;
    // The latch limits the swap to once per wash; without it both SetActive calls would repeat
    // each frame while isReadyDush stays true.
    if (gubka && gubka->isReadyDush && !b) {
        Show(cloudDush, true);
        Show(cloudGubka, false);
        b = true;
    }
}

void CameraBath::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("mainCamera", mainCamera);
    r.Field("bathPos", bathPos);
    r.Field("smallBathPos", smallBathPos);
    r.Field("focalLenghtBath", focalLenghtBath);
    r.Field("startPos", startPos);
    r.Field("focalLengthStart", focalLengthStart);
    r.Field("mainMenuCanvas", mainMenuCanvas);
    r.Field("cloudPointMain", cloudPointMain);
    r.Field("bathCanvas", bathCanvas);
    r.Field("cloudWash", cloudWash);
    r.Field("cloudGubka", cloudGubka);
    r.Field("cloudDush", cloudDush);
    r.Field("gubka", gubka);
    r.Field("b", b);
    r.Field("wumple", wumple);
    r.Field("agePlayer", agePlayer);
    r.Field("MainEmocions", MainEmocions);
    r.Field("gubkaFoam", gubkaFoam);
    r.Field("menus", menus);
    r.Op("MoveToBath", this, &CameraBath::MoveToBath);
    r.Op("MoveMainPos", this, &CameraBath::MoveMainPos);
}

}  // namespace wumple
