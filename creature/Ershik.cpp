#include "creature/Ershik.h"

#include "platform/scene/GameObject.h"

#include "creature/ZB_Wumple.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

void Ershik::Update() {
    if (animator && zb_wumple) animator->SetBool("NeedWash", zb_wumple->toilet < kDirty);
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
    r.Op("ErshikStart", this, &Ershik::ErshikStart);
    r.Op("ErshikStop", this, &Ershik::ErshikStop);
}

}  // namespace wumple
