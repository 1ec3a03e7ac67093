/*
 * Moves the object's x by Speed times the frame time and reverses when it reaches or passes a
 * target. Arrive flips isRight, sets isStop and starts the rest; Update then does nothing until
 * ContinueWalk clears isStop.
 */
#include "pet/MovePlayer.h"

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void MovePlayer::Start() {
    if (!leftTarget) return;
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p = t.position();
    // Only x comes from the target; y and z keep their placed values.
    p.x = leftTarget->transform().position().x;
    t.SetPosition(p);
}

void MovePlayer::Update() {
    if (isStop || !leftTarget || !rightTarget) return;
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p = t.position();
    const float step = Speed * static_cast<float>(services().time->deltaTime);
    p.x += isRight ? step : -step;
    t.SetPosition(p);
    // Each direction tests only its own end, so an object that overshot the right target walks
    // back without arriving there twice.
    if (isRight && p.x >= rightTarget->transform().position().x)
        Arrive(onTurnRight);
    else if (!isRight && p.x <= leftTarget->transform().position().x)
        Arrive(onTurnLeft);
}

void MovePlayer::Arrive(std::function<void()>& turn) {
    isRight = !isRight;
    isStop = true;
    StartSequence(RestSequence());
    if (turn) turn();
}

platform::Sequence MovePlayer::RestSequence() {
    co_await platform::Wait(StopTime);
    ContinueWalk();
}

void MovePlayer::ContinueWalk() { isStop = false; }

void MovePlayer::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("Speed", Speed);
    r.Field("StopTime", StopTime);
    r.Field("leftTarget", leftTarget);
    r.Field("rightTarget", rightTarget);
    r.Field("isRight", isRight);
    r.Field("isStop", isStop);
    r.Op("ContinueWalk", this, &MovePlayer::ContinueWalk);
}

}  // namespace wumple
