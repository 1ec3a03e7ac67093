/*
 * Answers a tap on one memories slide. PickSlider finds the enclosing FullScreenPhoto, then either
 * plays its cancel sound or copies this slide's sprite and name into it before opening it.
 */
#include "rewards/Slide.h"

#include "pet/GameSound.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/FullScreenPhoto.h"
#include "rewards/SelectedPhoto.h"
#include "rewards/locks.h"

namespace wumple {

void Slide::Start() {
    // A lock assigned beforehand is kept.
    if (!lockImage)
        if (auto* l = gameObject()->GetComponentInChildren<locks>(true)) lockImage = l->gameObject();
}

void Slide::PickSlider() {
    fullScreen = gameObject()->GetComponentInParent<FullScreenPhoto>();
    if (!fullScreen) return;
    // Goes by the overlay's own active flag, which the album sets on each rebuild; a slide without
    // an overlay counts as unlocked.
    if (lockImage && lockImage->activeSelf()) {
        if (fullScreen->gameSound) fullScreen->gameSound->PlayOneShot(fullScreen->gameSound->cancel);
        return;
    }
    auto* picture = gameObject()->GetComponentInChildren<SelectedPhoto>(true);
    auto* image = picture ? picture->gameObject()->GetComponent<platform::Image>() : nullptr;
    if (fullScreen->ImageFull && image) fullScreen->ImageFull->sprite = image->sprite;
    if (fullScreen->textFull) fullScreen->textFull->text = gameObject()->name();
    fullScreen->OpenFullSCreen();
}

void Slide::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("fullScreen", fullScreen);
    r.Field("lockImage", lockImage);
    r.Op("PickSlider", this, &Slide::PickSlider);
}

}  // namespace wumple
