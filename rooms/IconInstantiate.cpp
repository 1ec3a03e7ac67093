/*
 * Tracks whether the dragged icon overlaps the pet's food collider and mirrors that in the
 * animator's "Yes" flag; leaving the collider or calling LetGo clears both.
 */
#include "rooms/IconInstantiate.h"

#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Collider2D.h"

namespace wumple {

namespace {
void SetYes(MainEmocions* m, bool value) {
    if (m && m->CurrentAnimator) m->CurrentAnimator->SetBool("Yes", value);
}
}  // namespace

void IconInstantiate::OnTriggerEnter2D(platform::Collider2D& other) {
    // Entering during a meal is ignored, so isPlayerColl stays as it was and no grunt plays.
    if (!other.gameObject()->CompareTag(kPetTag) || (MainEmocions && MainEmocions->isEat)) return;
    isPlayerColl = true;
    SetYes(MainEmocions, true);
    if (audioSource && gruntClip) audioSource->PlayOneShot(gruntClip);
}

void IconInstantiate::OnTriggerExit2D(platform::Collider2D& other) {
    if (!other.gameObject()->CompareTag(kPetTag)) return;
    isPlayerColl = false;
    SetYes(MainEmocions, false);
}

void IconInstantiate::LetGo() {
    // An icon that was not over the pet leaves the animator untouched.
    if (!isPlayerColl) return;
    isPlayerColl = false;
    SetYes(MainEmocions, false);
}

void IconInstantiate::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isPlayerColl", isPlayerColl);
    r.Field("MainEmocions", MainEmocions);
    r.Field("audioSource", audioSource);
}

}  // namespace wumple
