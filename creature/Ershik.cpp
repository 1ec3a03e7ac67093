/*
 * Swings the brush from a running clock and copies the creature's dirtiness into the animator's
 * NeedWash flag. ErshikStart and ErshikStop set the Wash flag along with the sound, and Update
 * reads it back to choose between the hard scrub and the gentle wiggle. The state is thus kept in
 * the animator, not in this class.
 */
#include "creature/Ershik.h"

#include <cmath>

#include "platform/scene/GameObject.h"

#include "creature/ZB_Wumple.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void Ershik::Update() {
    // Set before it is read below, so the wiggle follows this frame's cleanliness. Without a
    // creature the flag keeps its last value.
    if (animator && zb_wumple) animator->SetBool("NeedWash", zb_wumple->toilet < kDirty);
    if (!brush || !animator) return;
    // It wiggles to be used, and scrubs hard while the sponge works.
    const bool scrub = animator->GetBool("Wash"), ask = animator->GetBool("NeedWash");
    t_ += static_cast<float>(services().time->deltaTime);
    // Scrubbing wins over asking. sin(t x 22) makes about 3.5 swings a second and sin(t x 7) about
    // 1.1; with neither flag the angle is 0, which puts the brush back straight.
    const float angle = scrub ? 18 * std::sin(t_ * 22) : ask ? 9 * std::sin(t_ * 7) : 0;
    brush->transform().localRotation = platform::Quat::Euler(0, 0, angle);
}

void Ershik::ErshikStart() {
    if (audioSource) audioSource->Play();
    if (animator) animator->SetBool("Wash", true);
}

void Ershik::ErshikStop() {
    if (audioSource) audioSource->Stop();
    if (animator) animator->SetBool("Wash", false);
}

void Ershik::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    r.Field("animator", animator);
    r.Field("zb_wumple", zb_wumple);
    r.Field("brush", brush);
    r.Op("ErshikStart", this, &Ershik::ErshikStart);
    r.Op("ErshikStop", this, &Ershik::ErshikStop);
}

}  // namespace wumple
