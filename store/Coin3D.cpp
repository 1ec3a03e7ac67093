/*
 * Plays one coin's pick-up as a timed sequence: the coin object shows for the length of its clip,
 * then hides, and only then do the sound, the wallet's extra coin and the counter's pulse follow.
 * The busy flag spans the flight alone, so a new flight may begin during the half-second pulse.
 */
#include "store/Coin3D.h"

#include "missions/MissionCoin.h"
#include "pet/ReflectHelpers.h"
#include "platform/scene/GameObject.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

void Coin3D::CoinUp() {
    if (isPick) return;
    StartSequence(CoinUpSequence());
}

platform::Sequence Coin3D::CoinUpSequence() {
    isPick = true;
    if (coinObj) coinObj->SetActive(true);
    co_await platform::Wait(coinAnimClip);
    isPick = false;
    if (coinObj) coinObj->SetActive(false);
    if (audioSource) audioSource->PlayOneShot(kassa);
    if (coinMenuAnimator) coinMenuAnimator->SetBool("Coins_Anim", true);
    // Passing false keeps the wallet from crediting the mission, because the next line credits it
    // directly.
    if (scoreCoinsMain) scoreCoinsMain->Earn(1, false);
    if (missionCoin) missionCoin->Add(1);
    co_await platform::Wait(0.5f);
    if (coinMenuAnimator) coinMenuAnimator->SetBool("Coins_Anim", false);
}

void Coin3D::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("coinObj", coinObj);
    r.Field("coinAnimClip", coinAnimClip);
    r.Field("coinMenuAnimator", coinMenuAnimator);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("missionCoin", missionCoin);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "kassa", kassa);
    r.Field("isPick", isPick);
    r.Op("CoinUp", this, &Coin3D::CoinUp);
}

}  // namespace wumple
