/*
 * Decides from the pet's age and the finished flag which of three objects are visible: the
 * tutorial chain, the mini-game menu and the store icon. Start settles a pet already past stage 2
 * and switches the component off if the tutorial was finished before; otherwise Update applies the
 * rules each frame. The latches a and b make the stage 2 changes happen once.
 */
#include "tutorial/TutorialEnableDisable.h"

#include "core/AgePlayer.h"
#include "core/DevKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

namespace {
void Show(platform::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

void TutorialEnableDisable::Start() {
    // Read before the flag may be set below, so a pet older than 2 with an unfinished tutorial
    // still leaves this component enabled.
    const bool finished = tutorialWumple && tutorialWumple->FINISH_tutoial;
    if (agePlayer && agePlayer->age > 2) {
        if (tutorialWumple) tutorialWumple->FINISH_tutoial = true;
        Show(tutorialObj, false);
    }
    SetEnabled(!finished);
}

void TutorialEnableDisable::Update() {
    DevReset();
    if (!agePlayer || !tutorialWumple) return;
    const int age = agePlayer->age;
    if (age == 0 || age == 1) {
        Show(tutorialObj, false);
        Show(miniGameObj, false);
        Show(storeObj, false);
    } else if (age == 2) {
        const bool finished = tutorialWumple->FINISH_tutoial;
        if (!a && (isEnable || finished)) {
            a = true;
            Show(tutorialObj, false);
            Show(miniGameObj, true);
            Show(storeObj, true);
        }
        // Comes after the put-away step, so an unfinished tutorial ends the frame with its chain
        // visible even when isEnable is set.
        if (!finished) Show(tutorialObj, true);
        // Shown once and not each frame, so other code can hide the menus afterwards without a
        // fight.
        if (!b) {
            b = true;
            Show(miniGameObj, true);
            Show(storeObj, true);
        }
    } else {
        Show(tutorialObj, false);
    }
}

// Developer mode only: Z brings the tutorial back.
void TutorialEnableDisable::DevReset() {
    if (!DevResetPressed(*this)) return;
    // The stored flag, the live flag and both latches are cleared together, so stage 2 runs its
    // one-time steps again.
    services().prefs->SetInt("FINISH_tutoial", 0);
    if (tutorialWumple) tutorialWumple->FINISH_tutoial = false;
    a = b = false;
}

void TutorialEnableDisable::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("tutorialObj", tutorialObj);
    r.Field("miniGameObj", miniGameObj);
    r.Field("storeObj", storeObj);
    r.Field("isEnable", isEnable);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("agePlayer", agePlayer);
    r.Field("tutorialWumple", tutorialWumple);
}

}  // namespace wumple
