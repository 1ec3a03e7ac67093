/*
 * Makes the spark effect's object follow the animator's Attack flag while Levels reports level 2,
 * after Start has hidden it.
 */
#include "creature/GL_Electricy.h"

#include "creature/Levels.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void GL_Electricy::Start() {
    if (electricyParticle) electricyParticle->gameObject()->SetActive(false);
}

void GL_Electricy::Update() {
    if (!electricyParticle || !levels || levels->CurrentLevel() != 2) return;
    // A missing animator counts as no attack.
    const bool on = animator && animator->GetBool("Attack");
    // Acts only on a change, so Play runs once as an attack begins instead of restarting the
    // effect every frame.
    if (electricyParticle->gameObject()->activeSelf() == on) return;
    electricyParticle->gameObject()->SetActive(on);
    if (on) electricyParticle->Play();
}

void GL_Electricy::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("electricyParticle", electricyParticle);
    r.Field("animator", animator);
    r.Field("levels", levels);
}

}  // namespace wumple
