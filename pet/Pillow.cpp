/*
 * Gives a limited number of coins for taps, then only a cancel reaction until a rest is over.
 * PickPillow starts one of two coroutines, whose isCoin and isCancel flags block further taps
 * while they wait. The count i rises with each coin, and Update sets it back to zero when TickRest
 * returns true.
 */
#include "pet/Pillow.h"

#include "core/RestTimer.h"
#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "store/Coin3D.h"

namespace wumple {

void Pillow::PickPillow() {
    if (isCoin || isCancel) return;
    if (i < countCoin && !isTimer) StartSequence(CoinSequence());
    // Also straight after the tap that took the last coin.
    if (i >= countCoin) {
        // Set again by each refused tap; while it is true no coin can be given.
        isTimer = true;
        StartSequence(CancelSequence());
    }
}

platform::Sequence Pillow::CoinSequence() {
    isCoin = true;
    ++i;
    if (Coin3D) Coin3D->CoinUp();
    if (animation) animation->Play(CoinClip());
    if (audioSource && pillowSound) audioSource->PlayOneShot(pillowSound);
    // Despite its name this is a number of seconds: how long taps are ignored after a coin.
    co_await platform::Wait(pillowCoin3D);
    isCoin = false;
}

platform::Sequence Pillow::CancelSequence() {
    isCancel = true;
    if (animation) animation->Play(CancelClip());
    if (audioSource && pillowCancelSound) audioSource->PlayOneShot(pillowCancelSound);
    co_await platform::Wait(pillowCancel);
    isCancel = false;
}

// The object's exact name selects the clips; any other name counts as 1.
int Pillow::Number() const {
    const std::string& n = gameObject()->name();
    if (n == "Pillow_2") return 2;
    if (n == "Pillow_3") return 3;
    if (n == "Pillow_4") return 4;
    return 1;
}

std::string Pillow::CoinClip() const {
    const int n = Number();
    // Number 1 has no suffix: Pillow_3 plays PillowCoin3, while the first plays plain PillowCoin.
    return n == 1 ? "PillowCoin" : "PillowCoin" + std::to_string(n);
}

std::string Pillow::CancelClip() const {
    const int n = Number();
    return n == 1 ? "PillowCancel" : "PillowCancel" + std::to_string(n);
}

void Pillow::Update() {
    if (TickRest(isTimer, timer, waitTime, static_cast<float>(services().time->deltaTime))) i = 0;
}

void Pillow::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("countCoin", countCoin);
    r.Field("waitTime", waitTime);
    r.Field("i", i);
    r.Field("isTimer", isTimer);
    r.Field("timer", timer);
    r.Field("isCoin", isCoin);
    r.Field("isCancel", isCancel);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "pillowSound", pillowSound);
    ReflectAsset(r, "pillowCancelSound", pillowCancelSound);
    r.Field("pillowCoin3D", pillowCoin3D);
    r.Field("pillowCancel", pillowCancel);
    r.Field("animation", animation);
    r.Field("Coin3D", Coin3D);
    r.Op("PickPillow", this, &Pillow::PickPillow);
}

}  // namespace wumple
