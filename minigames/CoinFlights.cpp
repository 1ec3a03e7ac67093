/*
 * Sends a row of coins from a point in the scene to the score, then rings. Run launches them one
 * by one, and each coin carries its own start and end in a UiCoinFlight.
 */
#include "minigames/CoinFlights.h"

#include "minigames/UiCoinFlight.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

UiCoinFlight* CoinFlights::Launch() {
    if (!coinTemplate || !coinParentObj) return nullptr;
    platform::Vec2 from{};
    // A failed mapping may leave a partial result, so the start falls back to the canvas origin.
    if (coinPoint && toCanvas && !toCanvas(coinPoint->transform().position(), from)) from = {};
    platform::GameObject* coin = coinParentObj->scene()->Instantiate(*coinTemplate, coinParentObj);
    coin->SetActive(true);
    auto* flight = coin->GetComponent<UiCoinFlight>();
    if (!flight) flight = coin->AddComponent<UiCoinFlight>();
    flight->from = from;
    flight->to = scoreCoinPosition;
    flight->t = 0;
    // Placed at once, so the coin does not show at the template's position first.
    if (auto* rt = coin->GetComponent<platform::RectTransform>()) rt->anchoredPosition = from;
    return flight;
}

// Ten coins take 0.5 seconds to launch, and the ring follows 0.5 seconds later. A count of zero
// launches nothing but still rings.
platform::Sequence CoinFlights::Run(int count) {
    for (int i = 0; i < count; ++i) {
        Launch();
        co_await platform::Wait(0.05f);
    }
    co_await platform::Wait(0.5f);
    co_await Ring();
}

// Holds the animator flag for half a second, then drops it so the next ring can raise it again.
platform::Sequence CoinFlights::Ring() {
    if (ring) ring();
    if (scoreCoinAnimator) scoreCoinAnimator->SetBool("Coins_Anim", true);
    co_await platform::Wait(0.5f);
    if (scoreCoinAnimator) scoreCoinAnimator->SetBool("Coins_Anim", false);
}

void CoinFlights::Reflect(platform::Reflector& r) {
    r.Field("coinPoint", coinPoint);
    r.Field("coinTemplate", coinTemplate);
    r.Field("coinParentObj", coinParentObj);
    r.Field("scoreCoin", scoreCoin);
    r.Field("scoreCoinPosition", scoreCoinPosition);
    r.Field("scoreCoinAnimator", scoreCoinAnimator);
}

}  // namespace wumple
