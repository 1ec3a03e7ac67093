/*
 * Rings the register and holds the counter's animator flag on for half a second, as a sequence so
 * that the caller does not wait; a missing sound bank or animator is simply skipped.
 */
#include "store/CoinMenuAnim.h"

#include "pet/UI_Sounds.h"

namespace wumple {

void CoinMenuAnim::CoinMenuAnimation() { StartSequence(CoinMenuAnimationSequence()); }

platform::Sequence CoinMenuAnim::CoinMenuAnimationSequence() {
    if (ui_sounds) ui_sounds->Kassa();
    if (coinMenuAnimator) coinMenuAnimator->SetBool("Coins_Anim", true);
    co_await platform::Wait(0.5f);
    if (coinMenuAnimator) coinMenuAnimator->SetBool("Coins_Anim", false);
}

void CoinMenuAnim::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("coinMenuAnimator", coinMenuAnimator);
    r.Field("ui_sounds", ui_sounds);
    r.Op("CoinMenuAnimation", this, &CoinMenuAnim::CoinMenuAnimation);
}

}  // namespace wumple
