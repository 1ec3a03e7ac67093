#include "rooms/RaycastEnable.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

namespace {
bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }
}  // namespace

void RaycastEnable::Update() {
    if (raycaster) {
        // The two lists differ in one member on purpose: the toilet-zone hint switches taps off,
        // but only the tutorial itself keeps them off.
        if (Shown(photoAlbum) || Shown(ageRewardPanel) || Shown(toiletZoneTutorial) || Shown(kitchenStore))
            raycaster->SetEnabled(false);
        if (!Shown(photoAlbum) && !Shown(ageRewardPanel) && !Shown(tutorial) && !Shown(kitchenStore))
            raycaster->SetEnabled(true);
    }
    if (agePlayer && agePlayer->age >= 3) {
        if (tutorialWumple) tutorialWumple->FINISH_tutoial = true;
        if (tutorial) tutorial->SetActive(false);
    }
}

void RaycastEnable::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("photoAlbum", photoAlbum);
    r.Field("ageRewardPanel", ageRewardPanel);
    r.Field("toiletZoneTutorial", toiletZoneTutorial);
    r.Field("tutorial", tutorial);
    r.Field("kitchenStore", kitchenStore);
    r.Field("raycaster", raycaster);
    r.Field("agePlayer", agePlayer);
    r.Field("tutorialWumple", tutorialWumple);
}

}  // namespace wumple
