/*
 * Switches the cloud's bomb animation and grey colour on together, waits, then switches both off.
 */
#include "minigames/apg/APG_Cloud.h"

#include "platform/anim/Animator.h"

namespace wumple {

void APG_Cloud::Start() {
    if (material) material->color = platform::Color::White();
}

void APG_Cloud::BombSequenceStart() { StartSequence(BombSequence()); }

platform::Sequence APG_Cloud::BombSequence() {
    if (animator) animator->SetBool("Bomb", true);
    if (material) material->color = kGrey;
    // The sequence pauses here while the game goes on; cloudBombAnim must match the clip, or the
    // colour and the animation part ways.
    co_await platform::Wait(cloudBombAnim);
    if (animator) animator->SetBool("Bomb", false);
    if (material) material->color = platform::Color::White();
}

void APG_Cloud::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("cloudBombAnim", cloudBombAnim);
    r.Op("BombSequence", this, &APG_Cloud::BombSequenceStart);
}

}  // namespace wumple
