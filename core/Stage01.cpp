/*
 * Counts a tap on the model down, plays the sound and vibration, and holds the PickEgg animator
 * bool for the length of the tap clip. Pointer clicks and the reflected op both go through
 * PickEgg. Sound, vibration and animation are each optional, and the count falls without them.
 */
#include "core/Stage01.h"

#include <algorithm>

#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/services/OutsideServices.h"
#include "tutorial/TutorialGift.h"

namespace wumple {

void Stage01::PickEgg() {
    // Raised to 1 before the step down: a count set below 0 from outside cannot overflow.
    PickCount = std::max(PickCount, 1) - 1;
    // Tested after the step down: a first tap takes 5 to 4, and later taps stop at 0.
    if (PickCount <= 5 && tutorialGift && TutorialObjectShown(tutorialObject)) tutorialGift->DisableCursor();
    if (audioSource && pickEggClip) audioSource->PlayOneShot(pickEggClip);
    if (auto* vibration = services().vibration) vibration->Vibrate(100);
    StartSequence(PickAnimation());
}

// Runs over several frames: the bool goes up, the wait lasts one clip, then it drops.
platform::Sequence Stage01::PickAnimation() {
    if (animator) animator->SetBool("PickEgg", true);
    co_await platform::Wait(animationClipPickEgg1);
    if (animator) animator->SetBool("PickEgg", false);
}

void Stage01::OnPointerClick(const platform::PointerEvent&) { PickEgg(); }

void Stage01::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("PickCount", PickCount);
    r.Field("animator", animator);
    r.Field("animationClipPickEgg1", animationClipPickEgg1);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "pickEggClip", pickEggClip);
    r.Field("tutorialObject", tutorialObject);
    r.Field("tutorialGift", tutorialGift);
    r.Op("PickEgg", this, &Stage01::PickEgg);
}

}  // namespace wumple
