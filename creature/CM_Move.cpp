/*
 * Walks the object between the two targets along one local axis. On reaching an end, Update turns
 * the direction, stops, starts the rest and fires that end's event, which CameraMan uses to turn
 * the body. Positions are compared in local space, so the walker and both targets need the same
 * parent frame, with left below right on the axis.
 */
#include "creature/CM_Move.h"

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

// The walk begins at the right end with CurrentDirection 1, so the first Update already counts as
// an arrival: it fires the right event and rests before walking left.
void CM_Move::Start() {
    if (!RightTarget) return;
    platform::Vec3 p = gameObject()->transform().localPosition;
    platform::Vec3 end = RightTarget->transform().localPosition;
    Along(p) = Along(end);
    gameObject()->transform().localPosition = p;
}

void CM_Move::Update() {
    if (_isStopped || !LeftTarget || !RightTarget) return;
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p = t.localPosition;
    platform::Vec3 left = LeftTarget->transform().localPosition, right = RightTarget->transform().localPosition;
    const float step = Speed * static_cast<float>(services().time->deltaTime);
    const bool toRight = CurrentDirection == 1;
    Along(p) += toRight ? step : -step;
    const bool passed = toRight ? Along(p) >= Along(right) : Along(p) <= Along(left);
    // A long frame can overshoot: from 1.9 with a step of 0.2 and the end at 2.0, the walker
    // reaches 2.1 and is put back to 2.0.
    if (passed) Along(p) = toRight ? Along(right) : Along(left);
    t.localPosition = p;
    if (!passed) return;
    CurrentDirection = toRight ? 0 : 1;
    _isStopped = true;
    StartSequence(Rest());
    std::function<void()>& fire = toRight ? EventOnRightTarget : EventOnLeftTarget;
    if (fire) fire();
}

platform::Sequence CM_Move::Rest() {
    co_await platform::Wait(StopTime);
    ContinueWalk();
}

// CameraMan also calls this when it switches the walk back on, which cuts short a rest begun
// before.
void CM_Move::ContinueWalk() { _isStopped = false; }

void CM_Move::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("LR", LR);
    r.Field("LeftTarget", LeftTarget);
    r.Field("RightTarget", RightTarget);
    r.Field("Speed", Speed);
    r.Field("RotationSpeed", RotationSpeed);
    r.Field("StopTime", StopTime);
    r.Field("CurrentDirection", CurrentDirection);
    r.Field("_isStopped", _isStopped);
    r.Op("ContinueWalk", this, &CM_Move::ContinueWalk);
}

}  // namespace wumple
