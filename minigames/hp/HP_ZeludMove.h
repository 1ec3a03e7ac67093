// A pig's tap: an acorn flies up from below the view into its mouth, the pig eats, and coins fly
// to the score, each adding its point as it lands. One paid tap per hole: the pig can be tapped
// again once it has moved.
#pragma once

#include <memory>

#include "minigames/CoinFlights.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class HP_PlayerChangeMove;
class HP_GameSound;
class HP_Score;

class HP_ZeludMove : public platform::Component {
    WUMPLE_COMPONENT(HP_ZeludMove)
public:
    static constexpr float kCoinDelay = 0.7f;  // seconds before each coin sets off
    static constexpr float kRingDelay = 1.5f;  // seconds after the last coin set off

    bool isClicked = false;  // tapped and eating
    bool OneClicked = false;  // tapped since it last arrived in a hole
    platform::GameObject* pointDownCamera = nullptr;  // where the acorn sets off, below the view
    platform::GameObject* zeludTemplate = nullptr;
    platform::GameObject* newZelud = nullptr;  // the acorn in flight
    platform::GameObject* mouth_Player = nullptr;
    float speedZelud = 1;  // of the flight per second
    float EatAnimClip = 1;  // seconds
    int clickScoreAdd = 1;  // points (coins) per tap
    CoinFlights coins;      // coinPoint, the coin icon template, coinParentObj, scoreCoin
    platform::Animator* animator = nullptr;
    HP_PlayerChangeMove* hp_PlayerChangeMove = nullptr;
    HP_GameSound* hp_GameSound = nullptr;
    HP_Score* hp_Score = nullptr;

    // Where the acorn is at t (0 .. 1) of its flight: one unit under the straight line at both
    // ends, one over it halfway.
    static platform::Vec3 AcornAt(platform::Vec3 from, platform::Vec3 to, float t);

    void ClickPlayer();

    void Start() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const platform::PointerEvent&) override { ClickPlayer(); }
    void Reflect(platform::Reflector& r) override;

private:
    bool AcornFlying() const;
    [[gnu::noinline]] bool StepAcorn(platform::Vec3 from, platform::Vec3 to, float& t);
    [[gnu::noinline]] void DoneEating();
    [[gnu::noinline]] void LaunchCoin();
    platform::Sequence Acorn();
    platform::Sequence Eat();
    platform::Sequence Coins();
    platform::Sequence OneCoin();
    std::shared_ptr<const bool> acornAlive_;
};

}  // namespace wumple
