/*
 * Runs the toy train one trip at a time. ParovozGo refuses while isGo is set; otherwise
 * RunSequence plays the animation and sound, holds isGo for ClipParovozGo seconds, then clears it
 * and stops the sound. The true or false answer tells LivingRoom whether to pay.
 */
#include "rooms/Parovoz.h"

#include "core/ParametrsMain.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void Parovoz::Start() {
    // The shared setting wins over the field's own value, which stays only when parametrsMain is
    // unset.
    if (parametrsMain) AddHappyParovozFloat = parametrsMain->AddHappyParovozFloat;
}

bool Parovoz::ParovozGo() {
    if (isGo) return false;
    StartSequence(RunSequence());
    return true;
}

platform::Sequence Parovoz::RunSequence() {
    if (animator) animator->Play("Parovoz", 0);
    if (audioSource) audioSource->Play();
    isGo = true;
    co_await platform::Wait(ClipParovozGo);
    isGo = false;
    if (audioSource) audioSource->Stop();
}

void Parovoz::SetEndMoveAnimator() {
    // Changes only the pose: isGo and the sound are left as they are.
    if (animator && gameObject()->activeInHierarchy()) animator->Play("Parovoz", 0.9999f);
}

// A train put away mid-run has stopped; its sequence died with it.
void Parovoz::OnDisable() { isGo = false; }

void Parovoz::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("ClipParovozGo", ClipParovozGo);
    r.Field("audioSource", audioSource);
    r.Field("AddHappyParovozFloat", AddHappyParovozFloat);
    r.Field("isGo", isGo);
    r.Field("parametrsMain", parametrsMain);
    r.Op("ParovozGo", this, &Parovoz::ParovozGo);
    r.Op("SetEndMoveAnimator", this, &Parovoz::SetEndMoveAnimator);
}

}  // namespace wumple
