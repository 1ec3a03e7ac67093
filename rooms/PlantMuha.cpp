/*
 * Pays coins for taps, then lets the fly out, then starts over. CoinSequence counts each snap in
 * i, and the snap's animation calls CoinUp for the coin itself. The fly's animation reports back
 * through PlantAttack and FlyGone, and taps count again after that.
 */
#include "rooms/PlantMuha.h"

#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "store/CoinPool.h"

namespace wumple {

void PlantMuha::MuhaPick() {
    if (isFly || isCoin) return;
    // With coinCount at 2, taps at i = 0, 1 and 2 snap a coin; the fourth finds i = 3 and shows
    // the fly.
    if (i > coinCount) {
        i = 0;
        // isFly is not set here but by the fly's own ZzzStartEvent.
        if (muhaFlyObj) muhaFlyObj->SetActive(true);
        return;
    }
    StartSequence(CoinSequence());
}

platform::Sequence PlantMuha::CoinSequence() {
    isCoin = true;
    ++i;
    if (animator) animator->Play("Muha_coin");
    if (audioSource) audioSource->PlayOneShot(plantPickSound);
    co_await platform::Wait(kCoinGate);
    isCoin = false;
}

void PlantMuha::CoinUp() {
    if (coin3D) coin3D->CoinUp();
}

void PlantMuha::PlantAttack() {
    if (animator) animator->Play("Muha_attack_2");
    if (audioSource) audioSource->PlayOneShot(eatAudio);
}

void PlantMuha::FlyGone() {
    isFly = false;
    if (muhaFlyObj) muhaFlyObj->SetActive(false);
}

void PlantMuha::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "eatAudio", eatAudio);
    ReflectAsset(r, "plantPickSound", plantPickSound);
    r.Field("muhaFlyObj", muhaFlyObj);
    r.Field("i", i);
    r.Field("coinCount", coinCount);
    r.Field("isFly", isFly);
    r.Field("isCoin", isCoin);
    r.Field("coin3D", coin3D);
    r.Op("MuhaPick", this, &PlantMuha::MuhaPick);
    r.Op("CoinUp", this, &PlantMuha::CoinUp);
}

}  // namespace wumple
