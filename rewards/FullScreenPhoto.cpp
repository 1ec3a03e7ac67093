/*
 * Shows and hides a single overlay object by switching its active state, doing nothing when none
 * is assigned.
 */
#include "rewards/FullScreenPhoto.h"

#include "pet/GameSound.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wumple {

// Leaves ImageFull and textFull as they are, so their contents have to be set separately.
void FullScreenPhoto::OpenFullSCreen() {
    if (fullScreenObj) fullScreenObj->SetActive(true);
}

void FullScreenPhoto::CloseFullScreen() {
    if (fullScreenObj) fullScreenObj->SetActive(false);
}

void FullScreenPhoto::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("fullScreenObj", fullScreenObj);
    r.Field("ImageFull", ImageFull);
    r.Field("textFull", textFull);
    r.Field("gameSound", gameSound);
    r.Op("OpenFullSCreen", this, &FullScreenPhoto::OpenFullSCreen);
    r.Op("CloseFullScreen", this, &FullScreenPhoto::CloseFullScreen);
}

}  // namespace wumple
