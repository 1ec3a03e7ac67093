/*
 * Plays the painting's clip and sound together on a call to PickWallPaint, skipping whichever is
 * not set.
 */
#include "pet/WallPaintBedroom.h"

#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

void WallPaintBedroom::PickWallPaint() {
    // A repeated call restarts the clip at 0; an unknown clip name leaves the player as it was.
    if (animation) animation->Play(animationClip);
    if (audioSource && paintSound) audioSource->PlayOneShot(paintSound);
}

void WallPaintBedroom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animation", animation);
    r.Field("animationClip", animationClip);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "paintSound", paintSound);
    r.Op("PickWallPaint", this, &WallPaintBedroom::PickWallPaint);
}

}  // namespace wumple
