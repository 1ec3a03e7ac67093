// What a pig's and a bomb's hole cycles share: wait, move to a free hole, wait, pop up, stay,
// and again. A tap reported by the object's tap component freezes the cycle until the tap is
// over; the cycle then starts over with its wait.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class HP_GameSound;
class HP_ZeludMove;

class HP_HoleMove : public platform::Component {
public:
    platform::GameObject* pointsHolesParent = nullptr;
    std::vector<platform::GameObject*> pointsHoles;     // the parent's children, in child order
    std::vector<platform::GameObject*> newPointsHoles;  // the holes free at the last move
    float time_new_pos = 1;     // seconds before moving to a new hole
    float time_puzuri = 0.3f;   // seconds in the hole before popping up
    float time_change_pos = 1;  // seconds of stay after the pop-up clip
    bool a = false;  // a cycle runs
    bool b = false;  // the cycle was stopped for a tap
    platform::Animator* animator = nullptr;
    HP_GameSound* hp_GameSound = nullptr;
    HP_ZeludMove* hp_ZeludMove = nullptr;

    // One move: to a hole chosen evenly among the free ones. False, and nothing moves, when no
    // hole is free.
    [[gnu::noinline]] bool MoveToFreeHole();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    // How the object sits in its new hole, and what shows as it arrives.
    virtual void Settle(platform::GameObject& hole) = 0;
    virtual platform::ParticleEffect* ArrivalEffect() const = 0;
    // The pop-up: its animation state (and voice); how long its clip is.
    virtual void PopUp() = 0;
    virtual float PopUpLength() const = 0;

private:
    platform::Sequence Cycle();
    platform::SequenceId cycle_ = 0;
};

}  // namespace wumple
