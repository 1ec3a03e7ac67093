/*
 * Teaches the photo album once the wardrobe step is finished. ClickNeedPhoto records the press on
 * the icon, and Update then moves the pointer from the icon to the button inside the album.
 * ClosePhotoAlbum sets finishIconPhoto, which stops this Update and lets the store step begin.
 */
#include "tutorial/TutorialNeedPhoto.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialNeedGardrobe.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void TutorialNeedPhoto::Update() {
    const TutorialNeedGardrobe* before = tutorialWumple ? tutorialWumple->tutorialNeedGardrobe : nullptr;
    if (!Running() || !before || !before->isFinishGardrobe || finishIconPhoto) return;
    platform::GameObject* icon = tutorialWumple->FotoIcon;
    // A null album reads as closed.
    const bool albumShown = album && album->activeSelf();
    // The album closed some other way: back to the icon.
    if (isPickIconPhoto && !albumShown) isPickIconPhoto = false;
    // Runs on each Update rather than once, since the player can be sent back here from the album;
    // a limits only the sound to one play.
    if (!isPickIconPhoto) {
        if (auto* button = icon ? icon->GetComponent<platform::Button>() : nullptr) button->interactable = true;
        Show(iconTarget, true);
        Cursor(icon, "NeedPickGardrobe");
        Show(cloud, true);
        if (!a) {
            a = true;
            DoneSound();
        }
        return;
    }
    Show(insideButton, true);
    Cursor(insideButton, "NeedPickGardrobe");
    Show(iconTarget, false);
    // Keeps the player on the tutorial's button while the album is open; ClosePhotoAlbum enables
    // the normal close button again.
    if (closePanel) closePanel->interactable = false;
    Show(cloud, false);
}

void TutorialNeedPhoto::ClickNeedPhoto() {
    const TutorialNeedGardrobe* before = tutorialWumple ? tutorialWumple->tutorialNeedGardrobe : nullptr;
    if (Running() && before && before->isFinishGardrobe && !finishIconPhoto) isPickIconPhoto = true;
}

void TutorialNeedPhoto::ClosePhotoAlbum() {
    // isPickIconPhoto must still be set, so a close call that arrives while the player is at the
    // icon stage does not finish the step.
    if (!TutorialShown() || !isPickIconPhoto || !Running()) return;
    finishIconPhoto = true;
    Show(insideButton, false);
    HideCursor();
    if (closePanel) closePanel->interactable = true;
}

void TutorialNeedPhoto::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("finishIconPhoto", finishIconPhoto);
    r.Field("isPickIconPhoto", isPickIconPhoto);
    r.Field("a", a);
    r.Field("iconTarget", iconTarget);
    r.Field("album", album);
    r.Field("insideButton", insideButton);
    r.Field("closePanel", closePanel);
    r.Op("ClickNeedPhoto", this, &TutorialNeedPhoto::ClickNeedPhoto);
    r.Op("ClosePhotoAlbum", this, &TutorialNeedPhoto::ClosePhotoAlbum);
}

}  // namespace wumple
