/*
 * Answers taps with two wobbles in turn: a picks which one comes next, and b drops taps until the
 * running wobble has ended.
 */
#include "minigames/hp/HP_Pugalo_Pick.h"

#include "pet/TouchHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

void HP_Pugalo_Pick::PickPugalo() {
    if (b) return;
    // Read before the flip, so accepted taps play Pick1, Pick2, Pick1 and so on. A 1 second clip
    // gives BoolFor 1 - 0.2 = 0.8 seconds.
    const bool second = a;
    a = !a;
    StartSequence(second ? Wobble("Pick2", clickPugAnim2 - 0.2f) : Wobble("Pick1", clickPugAnim1 - 0.2f));
}

platform::Sequence HP_Pugalo_Pick::Wobble(const char* state, float seconds) {
    b = true;
    if (audioSource && pickPugalo) audioSource->PlayOneShot(pickPugalo);
    co_await touch::BoolFor(animator, state, seconds);
    b = false;
}

void HP_Pugalo_Pick::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("clickPugAnim1", clickPugAnim1);
    r.Field("clickPugAnim2", clickPugAnim2);
    r.Field("animator", animator);
    r.Field("audioSource", audioSource);
    r.Field("a", a);
    r.Field("b", b);
    r.Op("PickPugalo", this, &HP_Pugalo_Pick::PickPugalo);
}

}  // namespace wumple
