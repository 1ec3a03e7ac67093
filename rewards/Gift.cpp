/*
 * Counts taps on the box and plays a reaction to those it accepts. Pick drops a tap while a is
 * set; otherwise it starts PickSequence, which holds a until the reaction ends and sets finishGift
 * once pickCount reaches needPickCount. The other methods only act on the scene: a sound, hidden
 * meshes, the grow effect. An unset audio source, animator or age component just skips its part.
 */
#include "rewards/Gift.h"

#include "core/AgePlayer.h"
#include "pet/ReflectHelpers.h"
#include "platform/input/Input.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/services/OutsideServices.h"
#include "platform/math/Math.h"

namespace wumple {

namespace {
void Vibrate(platform::Services& s, int ms) {
    if (s.vibration) s.vibration->Vibrate(ms);
}
}  // namespace

void Gift::Awake() {
    if (!audioSource) audioSource = gameObject()->GetComponent<platform::AudioSource>();
    if (!animator) animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
}

void Gift::Pick() {
    if (a) return;
    StartSequence(PickSequence());
}

platform::Sequence Gift::PickSequence() {
    a = true;
    // With needPickCount 3, taps 1 and 2 take the shake branch and tap 3 the finish branch. The
    // count is not reset here, so later taps finish again.
    pickCount = platform::IncrementSaturated(pickCount);
    if (pickCount < needPickCount) {
        if (audioSource) audioSource->PlayOneShot(pick_Sound);
        if (animator) animator->SetBool("Pick", true);
        // With pickAnim 0.5 the flag drops after 0.4 seconds, just before the clip ends, and a
        // stays set for that whole wait.
        co_await platform::Wait(pickAnim - 0.1f);
        if (animator) animator->SetBool("Pick", false);
        Vibrate(services(), 100);
    } else {
        if (animator) animator->SetBool("Finish", true);
        finishGift = true;
        Vibrate(services(), 100);
    }
    a = false;
}

void Gift::TukSound() {
    if (audioSource) audioSource->PlayOneShot(tuk_Sound);
}

void Gift::DisableObj() {
    // Only renderers are switched off; the objects stay active, so Update can still see the key
    // that shows the box again.
    renderers = gameObject()->GetComponentsInChildren<platform::MeshRenderer>(true);
    for (platform::MeshRenderer* r : renderers) r->SetEnabled(false);
    eggRenderers = eggObj ? eggObj->GetComponentsInChildren<platform::MeshRenderer>(true)
                          : std::vector<platform::MeshRenderer*>{};
    for (platform::MeshRenderer* r : eggRenderers) r->SetEnabled(false);
}

void Gift::EffectGrow() {
    if (agePlayer) agePlayer->EffectGrowPlay();
}

void Gift::Update() {
    // Developer key: holding Z brings the box back after it was switched off.
    const platform::Services& s = services();
    if (!s.devMode || !s.input || !s.input->GetKey("Z")) return;
    for (platform::MeshRenderer* r : gameObject()->GetComponentsInChildren<platform::MeshRenderer>(true))
        r->SetEnabled(true);
}

void Gift::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    r.Field("animator", animator);
    ReflectAsset(r, "tuk_Sound", tuk_Sound);
    ReflectAsset(r, "pick_Sound", pick_Sound);
    ReflectAsset(r, "finish_Sound", finish_Sound);
    r.Field("pickAnim", pickAnim);
    r.Field("pickCount", pickCount);
    r.Field("needPickCount", needPickCount);
    r.Field("a", a);
    r.Field("finishGift", finishGift);
    r.Field("renderers", renderers);
    r.Field("eggRenderers", eggRenderers);
    r.Field("agePlayer", agePlayer);
    r.Field("eggObj", eggObj);
    r.Op("Pick", this, &Gift::Pick);
    r.Op("TukSound", this, &Gift::TukSound);
    r.Op("DisableObj", this, &Gift::DisableObj);
    r.Op("EffectGrow", this, &Gift::EffectGrow);
}

}  // namespace wumple
