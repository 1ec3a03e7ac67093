/*
 * Leads the player to open the age screen and close it again. Update offers the tutorial icon
 * while isPick is false, PickAgeIcon opens the screen and moves the cursor to the close button,
 * and CloseAgeIcon ends the step.
 */
#include "tutorial/TutorialNeedAgeIcon.h"

#include "core/AgeIcon.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialNeedMiniGames.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

// The step runs between the end of the mini-games step and its own finish; Update and both
// operations test this first.
bool TutorialNeedAgeIcon::Active() const {
    const TutorialNeedMiniGames* before = tutorialWumple ? tutorialWumple->tutorialNeedMiniGames : nullptr;
    return Running() && before && before->isFinishTutorialMiniGames && !isFinishAgeIcon;
}

void TutorialNeedAgeIcon::Update() {
    if (!Active()) return;
    tutorialWumple->ActivateAllIcons();
    platform::GameObject* screen = ageIcon ? ageIcon->ageScreen : nullptr;
    // The screen shut by its own close button: the tutorial icon comes back.
    if (isPick && !(screen && screen->activeSelf())) {
        isPick = false;
        Show(closeButton, false);
    }
    if (!isPick) {
        Show(tutAgeIcon, true);
        Cursor(tutAgeIcon, "NeedAgeIcon");
        // The cloud appears for the first offer, not again when the icon comes back.
        if (!a) {
            a = true;
            Show(cloud, true);
        }
    } else if (!b) {
        b = true;
        Show(cloud, false);
    }
}

void TutorialNeedAgeIcon::PickAgeIcon() {
    if (!Active()) return;
    isPick = true;
    Show(tutAgeIcon, false);
    // The screen is opened in the same call that sets isPick, because Update takes a pick with a
    // closed screen as cancelled.
    if (ageIcon) ageIcon->ClickAgeIcon();
    Show(closeButton, true);
    // Borrows another step's state, which kMotions lists as a tap.
    Cursor(closeButton, "NeedPickGardrobe");
}

void TutorialNeedAgeIcon::CloseAgeIcon() {
    if (!Active() || !isPick) return;
    isClose = true;
    Show(closeButton, false);
    if (ageIcon) ageIcon->CloseAgeIcon();
    HideCursor();
    // Set in the same call that closes the screen, so Update does not mistake this for a cancelled
    // pick and offer the icon again.
    isFinishAgeIcon = true;
    DoneSound();
}

void TutorialNeedAgeIcon::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isFinishAgeIcon", isFinishAgeIcon);
    r.Field("isPick", isPick);
    r.Field("isClose", isClose);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("tutAgeIcon", tutAgeIcon);
    r.Field("closeButton", closeButton);
    r.Field("ageIcon", ageIcon);
    r.Op("PickAgeIcon", this, &TutorialNeedAgeIcon::PickAgeIcon);
    r.Op("CloseAgeIcon", this, &TutorialNeedAgeIcon::CloseAgeIcon);
}

}  // namespace wumple
