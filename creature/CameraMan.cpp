/*
 * Drives one attacker from standing or walking, through flinches, to lying down. Each hit from
 * Bullet runs ReactCorut, which counts it and, once the count reaches needReactCount, sets
 * isDying. Update then pays the reward once and Lean lays the body flat, while CM_Instantiate
 * reads isDying to tell when the whole group is down. The flag a marks a flinch, during which
 * Update leaves a walker stopped.
 */
#include "creature/CameraMan.h"

#include <algorithm>

#include "creature/Attack.h"
#include "creature/CM_Move.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "pet/ReflectHelpers.h"
#include "pet/RotatePlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void CameraMan::Start() {
    if (!cm_move || !rotatePlayer) return;
    // The handlers hold this pointer itself, so the RotatePlayer must live as long as cm_move can
    // fire, and a later change of rotatePlayer does not reach them.
    RotatePlayer* turn = rotatePlayer;
    cm_move->EventOnRightTarget = [turn] { turn->RotateLeft(); };
    cm_move->EventOnLeftTarget = [turn] { turn->RotateRight(); };
    if (isIdle) turn->TargetAngles = {};
}

void CameraMan::Walking(bool on) {
    // Update calls this every frame, so it acts only on a change; calling ContinueWalk each time
    // would wipe out the rest at each end.
    if (cm_move && cm_move->enabled() != on) {
        cm_move->SetEnabled(on);
        if (on) cm_move->ContinueWalk();
    }
    if (rotatePlayer && rotatePlayer->enabled() != on) rotatePlayer->SetEnabled(on);
}

void CameraMan::Update() {
    if (isIdle) {
        Walking(false);
        if (animator && !isDying) animator->SetBool("Idle", true);
    } else if (!a && !isDying) {
        Walking(true);
        if (animator) animator->SetBool("Idle", false);
    }
    // isDying stays set, so b is what keeps the coins and experience from being paid on every
    // frame. They go through the Attack found above this object; without one, nothing is paid.
    if (isDying && !b) {
        b = true;
        if (Attack* owner = gameObject()->GetComponentInParent<Attack>()) {
            if (owner->zb_getCoins) owner->zb_getCoins->RewardPileOfCoin(5, coinAddCount);
            if (owner->zb_getExperience) owner->zb_getExperience->RewardExperience(5, expCount);
        }
    }
    Lean();
}

// The body leans back while flinching and falls flat once down.
void CameraMan::Lean() {
    if (!tilt) return;
    const float target = isDying ? 82.0f : a ? 24.0f : 0.0f;
    const float dt = static_cast<float>(services().time->deltaTime);
    const float step = (isDying ? 260.0f : 200.0f) * dt;
    // Moves at a fixed rate and stops at the target: a flinch reaches 24 degrees in 0.12 s at 200
    // a second, and the fall from there to 82 takes about 0.22 s at 260.
    lean_ = lean_ < target ? std::min(target, lean_ + step) : std::max(target, lean_ - step);
    tilt->transform().localRotation = platform::Quat::Euler(-lean_, 0, 0);
}

// Hits may overlap, since each starts its own sequence.
void CameraMan::React() { StartSequence(ReactCorut()); }

platform::Sequence CameraMan::ReactCorut() {
    a = true;
    if (audioSource && udar) audioSource->PlayOneShot(udar);
    ++reactCount;
    if (!isIdle) Walking(false);
    if (animator) animator->SetBool("React", true);
    co_await platform::Wait(std::max(0.0f, reactAnim - 0.1f));
    // Checked after the wait, so hits landing meanwhile count too: if 2 are needed and the second
    // comes during the first flinch, the first sequence already brings him down.
    if (reactCount < needReactCount) {
        if (animator) animator->SetBool("React", false);
        if (!isIdle && !isDying) Walking(true);
    } else {
        if (animator) {
            animator->SetBool("Dying", true);
            if (isIdle) animator->SetBool("Idle", false);
        }
        isDying = true;
    }
    a = false;
}

void CameraMan::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isIdle", isIdle);
    r.Field("animator", animator);
    r.Field("cm_move", cm_move);
    r.Field("rotatePlayer", rotatePlayer);
    r.Field("reactCount", reactCount);
    r.Field("needReactCount", needReactCount);
    r.Field("reactAnim", reactAnim);
    r.Field("a", a);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "udar", udar);
    r.Field("coinAddCount", coinAddCount);
    r.Field("expCount", expCount);
    r.Field("isDying", isDying);
    r.Field("b", b);
    r.Field("tilt", tilt);
    r.Op("React", this, &CameraMan::React);
}

}  // namespace wumple
