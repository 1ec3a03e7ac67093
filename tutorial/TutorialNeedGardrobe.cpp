/*
 * Leads the player to the wardrobe menu once the reward step reports isFinishGetReward. Until a
 * choice is made, Update moves the pointer between the closed menu and its open list.
 * DropDownValueChange ends the step by setting isFinishGardrobe, and a following Update then plays
 * the Happy reaction. The store step calls Happy too, so the reaction does not depend on this
 * step's own progress.
 */
#include "tutorial/TutorialNeedGardrobe.h"

#include "pet/GameSound.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "tutorial/TutorialNeedGetReward.h"
#include "tutorial/TutorialNeedPhoto.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void TutorialNeedGardrobe::Update() {
    const TutorialNeedGetReward* before = tutorialWumple ? tutorialWumple->tutorialNeedGetReward : nullptr;
    // A null tutorialWumple leaves before null as well, so this test also covers the dereferences
    // further down.
    if (!Running() || !before || !before->isFinishGetReward) return;
    if (!isFinishGardrobe) {
        platform::Dropdown* menu = tutorialWumple->DropdownGard;
        const bool open = menu && menu->expanded();
        Show(listTarget, open);
        Show(menuTarget, !open);
        if (open) {
            Cursor(listTarget, "NeedPickGardrobe");
        } else if (menu) {
            // Repeated on each Update while the list is closed, so a disable made elsewhere does
            // not last.
            menu->interactable = true;
            Cursor(menu->gameObject(), "NeedPickGardrobe");
        }
        if (!a) {
            a = true;
            Show(cloud, true);
        }
        return;
    }
    const TutorialNeedPhoto* photo = tutorialWumple->tutorialNeedPhoto;
    // happyWash blocks a repeat if Happy already ran by another route, and a finished photo step
    // skips the late reaction. A null photo counts as unfinished.
    if (!b && !happyWash && !(photo && photo->finishIconPhoto)) {
        b = true;
        Show(cloud, false);
        Happy();
    }
}

void TutorialNeedGardrobe::ClickGardrobe() { isSelectDropDown = true; }

void TutorialNeedGardrobe::DeselectDropDown() { isSelectDropDown = false; }

void TutorialNeedGardrobe::DropDownValueChange() {
    const TutorialNeedGetReward* before = tutorialWumple ? tutorialWumple->tutorialNeedGetReward : nullptr;
    if (!TutorialShown() || !before || !before->isFinishGetReward) return;
    Show(listTarget, false);
    Show(menuTarget, false);
    isFinishGardrobe = true;
}

void TutorialNeedGardrobe::Happy() {
    if (hearts) {
        hearts->gameObject()->SetActive(true);
        hearts->Play();
    }
    GameSound* sound = tutorialWumple ? tutorialWumple->gameSound : nullptr;
    // Index 1 needs at least two clips; a list of one plays nothing.
    if (sound && sound->soundPig8Touch.size() > 1) sound->PlayOneShot(sound->soundPig8Touch[1]);
    happyWash = true;
}

void TutorialNeedGardrobe::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isFinishGardrobe", isFinishGardrobe);
    r.Field("happyWash", happyWash);
    r.Field("isSelectDropDown", isSelectDropDown);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("menuTarget", menuTarget);
    r.Field("listTarget", listTarget);
    r.Field("hearts", hearts);
    r.Op("ClickGardrobe", this, &TutorialNeedGardrobe::ClickGardrobe);
    r.Op("DeselectDropDown", this, &TutorialNeedGardrobe::DeselectDropDown);
    r.Op("DropDownValueChange", this, &TutorialNeedGardrobe::DropDownValueChange);
    r.Op("Happy", this, &TutorialNeedGardrobe::Happy);
}

}  // namespace wumple
