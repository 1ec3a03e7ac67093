/*
 * Runs the hole cycle as a sequence that Update starts and stops by watching the tap component's
 * isClicked. Derived classes supply the placing, the effect and the pop-up. The flag b is not
 * cleared here: whoever ends the tap must do it, as HP_ZeludMove::DoneEating does, or the next tap
 * would not stop the cycle.
 */
#include "minigames/hp/HP_HoleMove.h"

#include "minigames/hp/HP_GameSound.h"
#include "minigames/hp/HP_ZeludMove.h"
#include "pet/TouchHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void HP_HoleMove::Start() {
    if (hp_ZeludMove) hp_ZeludMove->isClicked = false;
    // The list is built afresh from the children, replacing whatever it held before.
    pointsHoles.clear();
    if (pointsHolesParent)
        for (const auto& hole : pointsHolesParent->children()) pointsHoles.push_back(hole.get());
}

void HP_HoleMove::Update() {
    if (hp_ZeludMove && hp_ZeludMove->isClicked) {
        // Stops the cycle once per tap; clearing a lets the other branch start a new cycle when
        // isClicked falls.
        if (!b) {
            StopSequence(cycle_);
            b = true;
            a = false;
        }
    } else if (!a) {
        a = true;
        cycle_ = StartSequence(Cycle());
    }
}

bool HP_HoleMove::MoveToFreeHole() {
    // A hole with a child counts as taken. The pig's Settle parents it to its hole, so its present
    // hole is ruled out too.
    newPointsHoles.clear();
    for (platform::GameObject* hole : pointsHoles)
        if (hole && hole->childCount() == 0) newPointsHoles.push_back(hole);
    const int i = touch::PickIndex(services().random, newPointsHoles.size());
    if (i < 0) return false;
    Settle(*newPointsHoles[static_cast<std::size_t>(i)]);
    if (platform::ParticleEffect* fx = ArrivalEffect()) fx->Play();
    // Arriving in a new hole is what allows the next paid tap.
    if (hp_ZeludMove) hp_ZeludMove->OneClicked = false;
    return true;
}

platform::Sequence HP_HoleMove::Cycle() {
    for (;;) {
        // Standing before the skip, this wait makes even a failed move suspend, so the loop cannot
        // spin without end. With a pig's default values, moves are about 1 + 0.3 + (1 + 1) = 3.3
        // seconds apart.
        co_await platform::Wait(time_new_pos);
        // Every hole taken: this move is skipped, the next one may find a hole.
        if (!MoveToFreeHole()) continue;
        co_await platform::Wait(time_puzuri);
        PopUp();
        co_await platform::Wait(PopUpLength() + time_change_pos);
    }
}

void HP_HoleMove::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("pointsHolesParent", pointsHolesParent);
    r.Field("pointsHoles", pointsHoles);
    r.Field("newPointsHoles", newPointsHoles);
    r.Field("time_new_pos", time_new_pos);
    r.Field("time_puzuri", time_puzuri);
    r.Field("time_change_pos", time_change_pos);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("animator", animator);
    r.Field("hp_GameSound", hp_GameSound);
    r.Field("hp_ZeludMove", hp_ZeludMove);
    r.Op("MoveToFreeHole", this, &HP_HoleMove::MoveToFreeHole);
}

}  // namespace wumple
