#include "creature/WallFall.h"

#include <algorithm>

#include "creature/AttackSound.h"
#include "creature/Levels.h"
#include "creature/Parasite_Animation.h"
#include "creature/Room_sounds.h"
#include "creature/ZB_Animation_Toilet.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void WallFall::WallDown() {
    if (wallAnimator) wallAnimator->SetBool("Fall", true);
    if (down_) StopSequence(down_);
    down_ = StartSequence(DownCorut());
}

platform::Sequence WallFall::DownCorut() {
    co_await platform::Wait(fallAnim);
    down_ = 0;
    isFall = true;
    if (levels && levels->cur_zb_animation_toilet) levels->cur_zb_animation_toilet->Attack();
    if (parasite_animation) parasite_animation->Attack();
}

void WallFall::WallUp() {
    if (down_) StopSequence(down_);
    down_ = 0;
    if (wallAnimator && wallAnimator->GetBool("Fall")) wallAnimator->SetBool("Fall", false);
    isFall = false;
}

void WallFall::Paricle() {
    if (wallEffect) wallEffect->Play();
}

void WallFall::WallBam() {
    if (room_sounds) room_sounds->PlayOneShot(room_sounds->wallBam);
}

void WallFall::WallFallSound() {
    if (room_sounds) room_sounds->PlayOneShot(room_sounds->wallFall);
}

void WallFall::AttackSound() {
    if (attackSound) attackSound->AttackSong();
}

void WallFall::Update() {
    const bool falling = wallAnimator && wallAnimator->GetBool("Fall");
    const float dt = static_cast<float>(services().time->deltaTime);
    const float before = fallT_;
    fallT_ = std::clamp(fallT_ + (falling ? dt / std::max(fallAnim, 0.01f) : -dt / kRiseSeconds), 0.0f, 1.0f);
    // It topples faster and faster, and is lifted back steadily.
    if (wall && fallT_ != before)
        wall->transform().localRotation = platform::Quat::Euler(-kFallDegrees * fallT_ * fallT_, 0, 0);
}

void WallFall::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("wallAnimator", wallAnimator);
    r.Field("fallAnim", fallAnim);
    r.Field("wallEffect", wallEffect);
    r.Field("room_sounds", room_sounds);
    r.Field("isFall", isFall);
    r.Field("attackSound", attackSound);
    r.Field("parasite_animation", parasite_animation);
    r.Field("levels", levels);
    r.Field("wall", wall);
    r.Op("WallDown", this, &WallFall::WallDown);
    r.Op("WallUp", this, &WallFall::WallUp);
    r.Op("Paricle", this, &WallFall::Paricle);
    r.Op("WallBam", this, &WallFall::WallBam);
    r.Op("WallFallSound", this, &WallFall::WallFallSound);
    r.Op("AttackSound", this, &WallFall::AttackSound);
}

}  // namespace wumple
