// The fly: it waits, then hops from donut to donut along arcs, buzzing; every so often it flies
// off for a while, and once few donuts are left it leaves for good. Swatted, it is gone.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}  // namespace wumple::platform

namespace wumple {

class CP_Muha : public platform::Component {
    WUMPLE_COMPONENT(CP_Muha)
public:
    // With this many bubbles left or fewer, the fly leaves for good.
    static constexpr std::size_t kLeaveAt = 7;

    std::vector<platform::GameObject*> freePos;  // the bubbles it may go to
    platform::GameObject* pointsDonutParent = nullptr;
    float time_ = 0;
    float timeForMove = 3;
    float startMoveTime = 2;
    bool a = false;  // the first move was made
    float timeGoAway = 0;
    float lifeTimeMuha = 12;
    bool isGoAway = false;
    float waitAfterGo = 5;
    float timerWaitAfterGo = 0;
    bool b = false;  // left for good
    std::vector<platform::GameObject*> goAwayPos;
    int randAwayPos = 0;
    platform::GameObject* A = nullptr;  // the flight's start and end markers
    platform::GameObject* B = nullptr;
    platform::Vec3 offset{0.6f, 1, 0};
    float offsetScale = 0.7f;
    bool loop = false;      // flying to a bubble
    bool loopAway = false;  // flying away
    platform::GameObject* muhaObj = nullptr;  // the visible fly
    float speed = 3;  // units per second along the straight line
    platform::AudioSource* audioSource = nullptr;  // the buzz
    platform::Animator* animator = nullptr;

    void Move();
    void FlyAway();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool Alive();
    void RebuildFreePos();
    void BeginFlight();
    void Fly(float dt);
    void Buzz(bool on);

    float t_ = 0;
    std::shared_ptr<const bool> alive_;
};

}  // namespace wumple
