/*
 * A tap plays the nudge and restarts the timed hint: with the default 1.5 s, a second tap after 1
 * s keeps the bubble up until 2.5 s.
 */
#include "rooms/DragHint.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void DragHint::OnPointerClick(const platform::PointerEvent&) {
    if (nudge) nudge->Play(kNudgeClip);
    // Otherwise the earlier tap's wait would hide the new hint too soon.
    StopAllSequences();
    StartSequence(ShowHint());
}

void DragHint::OnDisable() {
    if (hint) hint->SetActive(false);
}

platform::Sequence DragHint::ShowHint() {
    if (hint) hint->SetActive(true);
    co_await platform::Wait(hintSeconds);
    if (hint) hint->SetActive(false);
}

void DragHint::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("nudge", nudge);
    r.Field("hint", hint);
    r.Field("hintSeconds", hintSeconds);
}

}  // namespace wumple
