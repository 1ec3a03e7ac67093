// The coins that fly from the pet to the score coin after a catch: one every 0.05 s, then the
// score coin rings and bumps. Held by the game's player component, whose fields they are.
#pragma once

#include <functional>

#include "platform/math/Math.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {
class Animator;
class GameObject;
class Reflector;
}  // namespace wumple::platform

namespace wumple {

class UiCoinFlight;

struct CoinFlights {
    platform::GameObject* coinPoint = nullptr;     // where the coins leave from (a point of the pet)
    platform::GameObject* coinTemplate = nullptr;  // a coin icon carrying a UiCoinFlight
    platform::GameObject* coinParentObj = nullptr;  // a rect over the canvas, positions from its centre
    platform::GameObject* scoreCoin = nullptr;     // the score coin icon they fly to
    platform::Vec2 scoreCoinPosition{};            // its place in coinParentObj
    platform::Animator* scoreCoinAnimator = nullptr;  // its "Coins_Anim" bump
    // Where a point of the world shows in coinParentObj; false when it is off screen.
    std::function<bool(platform::Vec3, platform::Vec2&)> toCanvas;
    // The ring when the coins have arrived.
    std::function<void()> ring;

    // `count` flights, then the ring and the bump.
    platform::Sequence Run(int count);
    // The ring and the score coin's bump, once the coins are there.
    platform::Sequence Ring();
    // One coin on its way; null without a template or a layer.
    UiCoinFlight* Launch();

    void Reflect(platform::Reflector& r);
};

}  // namespace wumple
