#include "rooms/Coin3DKaka.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "store/Coin3D.h"

namespace wumple {

void Coin3DKaka::CoinUp() { StartSequence(CoinUpSequence()); }

platform::Sequence Coin3DKaka::CoinUpSequence() {
    if (coinObj && parentKaka) {
        platform::Scene& s = scene();
        platform::GameObject* coin = s.Instantiate(*coinObj, parentCoin);
        coin->transform().SetPosition(parentKaka->transform().position());
        coin->transform().SetRotation(coinObj->transform().rotation());
        // The template waits switched off; its copy flies.
        coin->SetActive(true);
        // A spent copy stays, its coin hidden: a scene never holds more than the few droppings
        // it started with.
        if (Coin3D* c = coin->GetComponent<Coin3D>()) c->CoinUp();
    }
    co_await platform::NextFrame();
}

void Coin3DKaka::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("coinObj", coinObj);
    r.Field("parentCoin", parentCoin);
    r.Field("parentKaka", parentKaka);
    r.Op("CoinUp", this, &Coin3DKaka::CoinUp);
}

}  // namespace wumple
