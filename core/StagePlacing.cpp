/*
 * Decides every frame where the stage model stands and which animator bools are set, from the room
 * shown and the states of toilet, bath, tears and sleep. The rules in Update run in a fixed order,
 * and a later one overrides what an earlier one set in the same frame. Latches such as
 * needMoveToilet, needStopCry and a make a move happen once per change instead of every frame.
 * Walking and standing models share the code and differ only by walks_.
 */
#include "core/StagePlacing.h"

#include "pet/Bedroom.h"
#include "pet/MainEmocions.h"
#include "pet/MovePlayer.h"
#include "pet/RotatePlayer.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "rooms/Bathroom.h"
#include "rooms/MoveBath.h"

namespace wumple {

namespace {
bool Shown(const platform::GameObject* room) { return room && room->activeInHierarchy(); }
}  // namespace

// The flag is raised only inside the call, so between calls it reads false.
void StagePlacing::SetOnce(std::string_view name, bool value) {
    IsNeedAnimTrigger = true;
    if (IsNeedAnimTrigger && animator) animator->SetBool(name, value);
    IsNeedAnimTrigger = false;
}

// A walker's stroll and its steps go together: switched on it walks, off it stands.
void StagePlacing::Walking(bool on) {
    // Standing models leave here, so callers need no check of their own. Switching on does not
    // touch the Walk bool: the caller or the end of Update sets it.
    if (!walks_) return;
    if (MovePlayer) MovePlayer->SetEnabled(on);
    if (RotatePlayer) RotatePlayer->SetEnabled(on);
    if (animator && !on) animator->SetBool("Walk", false);
}

// Copies local values, so the point and the model need parents that share one frame of reference.
// Without a point the model stays where it is.
void StagePlacing::MoveTo(const platform::GameObject* point, bool rotation) {
    if (!point) return;
    platform::Transform& t = gameObject()->transform();
    t.localPosition = point->transform().localPosition;
    if (rotation) t.localRotation = point->transform().localRotation;
}

void StagePlacing::ToStartPoint() { StartSequence(StartPointSequence()); }

platform::Sequence StagePlacing::StartPointSequence() {
    // A walker gets only its position back and keeps its rotation; a standing model takes both and
    // marks isStartPoint.
    if (walks_) {
        MoveTo(StartPoint, false);
        Walking(true);
    } else {
        isStartPoint = false;
        MoveTo(StartPoint, true);
        isStartPoint = true;
    }
    co_await platform::NextFrame();
}

// Looked up on each call; a model without a MoveBath is never in the bath.
bool StagePlacing::InBath() const {
    const MoveBath* bath = gameObject()->GetComponent<MoveBath>();
    return bath && bath->inBath;
}

bool StagePlacing::Asleep() const { return Bedroom && Bedroom->IsSleep; }

void StagePlacing::Update() {
    // In the hospital the stay places the pet, in its bed there: no stroll, and back home it
    // starts again from its start point.
    if (!Shown(Kitchen_) && !Shown(Bathroom_) && !Shown(LivingRoom_) && !Shown(Bedroom_)) {
        Walking(false);
        MoveTo(StartPoint, true);
        a = false;
        return;
    }
    const bool inBathroom = Shown(Bathroom_);
    // Without a Bathroom the timer reads -1, which is outside the range below, so the toilet
    // counts as free. Both ends count as in use: 0 and 3 do, 3.1 does not.
    const float toiletTimer = Bathroom ? Bathroom->timerToilet : -1;
    const bool onToilet = toiletTimer >= 0 && toiletTimer <= kToiletSeconds;
    // 1: the toilet.
    if (inBathroom && onToilet && needMoveToilet) {
        if (animator) {
            animator->SetBool("Seat", true);
            animator->SetBool("Walk", false);
        }
        Walking(false);
        MoveTo(ToiletPoint, true);
        // Seated once per use: the latch is set again only when the bathroom is shown and the
        // timer is out of range. The second flag remembers that the pet still has to get up.
        needMoveToilet = false;
        needMoveStartPointFromToilet = true;
    } else if (inBathroom && !onToilet) {
        needMoveToilet = true;
        if (needMoveStartPointFromToilet) {
            if (animator) {
                animator->SetBool("Seat", false);
                animator->SetBool("Walk", walks_);
            }
            Walking(true);
            MoveTo(StartPoint, !walks_);
            needMoveStartPointFromToilet = false;
        }
    }
    // The room changed while the pet was still seated, so the branch above could not get it up.
    // This comes before the kitchen rule, which may set Seat again.
    if (!inBathroom && needMoveStartPointFromToilet) {
        needMoveStartPointFromToilet = false;
        ToStartPoint();
        SetOnce("Walk", walks_);
        SetOnce("Seat", false);
    }
    // 2: the kitchen chair.
    if (Shown(Kitchen_)) {
        MoveTo(KitchenPointChair, true);
        if (animator) {
            animator->SetBool("Walk", false);
            animator->SetBool("Seat", true);
        }
        Walking(false);
        // Clearing both flags on every kitchen frame lets rule 3 send the pet to its start point
        // in the next room.
        isStartPoint = false;
        a = false;
    } else if (animator) {
        animator->SetBool("Eat", false);
    }
    // 3: back on the start point once, in the other rooms.
    if (inBathroom || Shown(Bedroom_) || Shown(LivingRoom_)) {
        // Once a is set, moving between bathroom, bedroom and living room does not send the pet
        // back again. The kitchen, the bath, sleep and the hospital case clear it.
        if (!a && !InBath() && !Asleep()) {
            ToStartPoint();
            SetOnce("Seat", false);
            a = true;
        }
        // If the pet is taken out of the bedroom asleep, a is cleared here, rule 6 ends the sleep
        // further down, and the next frame sends the pet to its start point.
        if (Asleep()) a = false;
    }
    // 4: the bath.
    if (InBath()) {
        // Kept clear during the bath, so getting out leads back through rule 3. Only walkers are
        // seated here.
        a = false;
        if (walks_) {
            Walking(false);
            if (animator) animator->SetBool("Seat", true);
        }
    }
    // 5: crying stops the stroll; it goes on once the tears are over.
    if (MainEmocions && MainEmocions->isCry) {
        if (animator) animator->SetBool("Walk", false);
        Walking(false);
        needStopCry = false;
    } else if (!needStopCry) {
        // needStopCry starts out false, so this also runs once in the first frame without tears,
        // before the pet has ever cried.
        needStopCry = true;
        SetOnce("Walk", walks_);
        // Where it strolled before the tears, it strolls again.
        if (!Shown(Kitchen_) && !InBath() && !Asleep() && !(inBathroom && onToilet)) Walking(true);
    }
    // 6: sleep.
    if (Shown(Bedroom_)) {
        if (Asleep()) {
            if (animator) animator->SetBool("Sleep", true);
            Walking(false);
            MoveTo(BedPoint, !walks_);
            // Remembers the sleep for the first waking frame. The return below keeps that waking
            // branch from running in this same frame.
            IsWakeUp = true;
            isStartPoint = false;
            return;
        }
        if (IsWakeUp) {
            ToStartPoint();
            IsWakeUp = false;
        }
        Walking(true);
        if (animator) animator->SetBool("Sleep", false);
    } else {
        if (animator) animator->SetBool("Sleep", false);
        // Showing one of the other rooms ends the sleep. The hospital case returns earlier and
        // leaves IsSleep as it was.
        if (Bedroom) Bedroom->IsSleep = false;
    }
    // The steps follow the stroll: none while it rests at an end.
    if (walks_ && MovePlayer && MovePlayer->enabled() && animator) animator->SetBool("Walk", !MovePlayer->isStop);
}

void StagePlacing::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("Kitchen_", Kitchen_);
    r.Field("Bathroom_", Bathroom_);
    r.Field("LivingRoom_", LivingRoom_);
    r.Field("Bedroom_", Bedroom_);
    r.Field("KitchenPointChair", KitchenPointChair);
    r.Field("StartPoint", StartPoint);
    r.Field("BedPoint", BedPoint);
    r.Field("BathPoint", BathPoint);
    r.Field("ToiletPoint", ToiletPoint);
    if (walks_) {
        r.Field("MovePlayer", MovePlayer);
        r.Field("RotatePlayer", RotatePlayer);
    }
    r.Field("Bedroom", Bedroom);
    r.Field("Bathroom", Bathroom);
    r.Field("MainEmocions", MainEmocions);
    r.Field("isStartPoint", isStartPoint);
    r.Field("IsWakeUp", IsWakeUp);
    r.Field("needMoveToilet", needMoveToilet);
    r.Field("needMoveStartPointFromToilet", needMoveStartPointFromToilet);
    r.Field("IsNeedAnimTrigger", IsNeedAnimTrigger);
    r.Field("needStopCry", needStopCry);
    r.Field("a", a);
}

}  // namespace wumple
