/*
 * Pops a coin at this object by reusing the first idle copy, or by cloning the template when none
 * is idle, so the list grows only to meet overlapping flights.
 */
#include "store/CoinPool.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "store/Coin3D.h"

namespace wumple {

void CoinPool::CoinUp() {
    Coin3D* coin = nullptr;
    for (Coin3D* c : coins)
        if (c && !c->isPick) {
            coin = c;
            break;
        }
    if (!coin && coinObj) {
        platform::GameObject* copy = scene().Instantiate(*coinObj, gameObject()->parent());
        copy->SetName(gameObject()->name() + "Coin");
        copy->SetActive(true);
        coin = copy->GetComponent<Coin3D>();
        coins.push_back(coin);
    }
    // Without an idle coin or a usable template nothing flies, and the pop is not counted.
    if (!coin) return;
    coin->gameObject()->transform().SetPosition(gameObject()->transform().position() + offset);
    ++pops;
    coin->CoinUp();
}

void CoinPool::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("coinObj", coinObj);
    r.Field("offset", offset);
    r.Field("coins", coins);
    r.Field("pops", pops);
    r.Op("CoinUp", this, &CoinPool::CoinUp);
}

}  // namespace wumple
