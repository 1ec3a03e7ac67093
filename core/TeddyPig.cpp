/*
 * Answers a tap with a coin or, once countCoin coins are given, with the dance that starts the
 * count again. Each answer is a sequence that holds its own flag until its clip time is over.
 */
#include "core/TeddyPig.h"

#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "store/CoinPool.h"

namespace wumple {

void TeddyPig::TeddyPick() {
    // Taps during a running clip are dropped, so one clip gives at most one coin.
    if (isTeddy || isCoin) return;
    // With countCoin 2, the first two taps take i from 0 to 2, and the third starts the dance.
    StartSequence(i < countCoin ? CoinSequence() : TeddySequence());
}

platform::Sequence TeddyPig::CoinSequence() {
    isCoin = true;
    ++i;
    if (Coin3D) Coin3D->CoinUp();
    if (animation) animation->Play("TeddyCoin3D");
    co_await platform::Wait(teddyCoinAnimClip);
    // The coin is given at the start, but its sound waits for the clip to end.
    if (audioSource) audioSource->PlayOneShot(kassa);
    isCoin = false;
}

platform::Sequence TeddyPig::TeddySequence() {
    isTeddy = true;
    if (animation) animation->Play("TeddyPig");
    if (audioSource) audioSource->Play();
    co_await platform::Wait(teddyAnimClip);
    i = 0;
    isTeddy = false;
}

void TeddyPig::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("countCoin", countCoin);
    r.Field("i", i);
    r.Field("isTeddy", isTeddy);
    r.Field("isCoin", isCoin);
    r.Field("animation", animation);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "kassa", kassa);
    r.Field("teddyAnimClip", teddyAnimClip);
    r.Field("teddyCoinAnimClip", teddyCoinAnimClip);
    r.Field("Coin3D", Coin3D);
    r.Op("TeddyPick", this, &TeddyPig::TeddyPick);
}

}  // namespace wumple
