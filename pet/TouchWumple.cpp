/*
 * Sorts touches on the pet into taps and strokes. Presses are counted in touchCounter during a
 * window timed by Update, which then moves the count to finalTouchInTouchTime and picks a dance, a
 * seat bounce or an annoyed reaction from it. Drag events count upward and downward moves instead,
 * and enough of both begin a stroke, which EndStroke undoes. The reaction sequences hold latches
 * such as isDancing while they run, and OnDisable releases them because a stopped sequence cannot.
 */
#include "pet/TouchWumple.h"

#include <cmath>

#include "pet/Bedroom.h"
#include "rooms/Bathroom.h"

#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "pet/SeatOrStayForTouchWumple.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/math/Math.h"

namespace wumple {

using platform::Sequence;
using platform::Wait;

using touch::LengthAt;
using touch::PickIndex;

touch::PetState TouchWumple::Pet() const { return {mainEmocions, bedroom, bathroom}; }
// Without an agePlayer the age is 0, which selects the youngest sounds.
int TouchWumple::Age() const { return agePlayer ? agePlayer->age : 0; }
void TouchWumple::SetBool(std::string_view name, bool value) { touch::SetBool(animator, name, value); }
void TouchWumple::ClearDances() { touch::ClearBools(animator, StringTriggerAnimatorDance); }

void TouchWumple::OnPointerDown(const platform::PointerEvent&) {
    const touch::PetState pet = Pet();
    // isDancing is not tested, so taps during a dance still add up and can become a bad touch. A
    // seat bounce or a bad reaction does stop the counting.
    if (!pet.Crying() && !pet.Eating() && !pet.Asleep() && !pet.ToiletForTouch() && !isOneClickTouchSeat && !isBadTouch)
        touchCounter = platform::IncrementSaturated(touchCounter);
    // The window opens even for a press that was not counted. Further presses do not restart
    // touchTimer, so its length is measured from the first one.
    isPlayTouchTimer = true;
    upTouchCount = downTouchCount = 0;
}

void TouchWumple::OnBeginDrag(const platform::PointerEvent&) {
    upTouchCount = downTouchCount = 0;
    isGoodLongTouch = false;
    isPlayedGoodTouchSound = false;
}

void TouchWumple::OnDrag(const platform::PointerEvent& e) {
    if (e.delta.x == 0 && e.delta.y == 0) return;  // no move, no direction
    // A mostly sideways move counts for neither direction: a delta of (5, -3) is passed over,
    // while (3, -5) adds one to upTouchCount.
    if (std::fabs(e.delta.y) >= std::fabs(e.delta.x)) {
        // Screen y grows downwards: a finger moving up has a negative delta.
        if (e.delta.y < 0)
            upTouchCount = platform::IncrementSaturated(upTouchCount);
        else
            downTouchCount = platform::IncrementSaturated(downTouchCount);
    }
    // Both counts must exceed the threshold: with 3, the stroke needs four moves up and four down.
    // They then stay above it, so each later move of this drag gets through, even a sideways one.
    if (upTouchCount <= needTouchCountForAnim || downTouchCount <= needTouchCountForAnim) return;

    // The press that began this drag may have been counted as a tap. Dropping it keeps a window
    // that is still open from closing on it and setting off a tap reaction.
    touchCounter = 0;
    if (Pet().Blocked()) return;
    // Added for each qualifying move event, so a finger held still earns nothing. With a frame of
    // 0.02 s and a rate of 5, one move adds 0.1.
    if (wumple && mainEmocions)
        wumple->happiness += static_cast<float>(services().time->deltaTime) * mainEmocions->addHappyLongTouch;
    SetBool(isSeat ? "GoodTouchSeat" : "GoodTouch", true);
    // What follows runs once per stroke; otherwise the sound, particles and vibration would start
    // over with each move.
    if (isGoodLongTouch) return;
    isGoodLongTouch = true;
    ClearDances();
    if (!isPlayedGoodTouchSound) {
        isPlayedGoodTouchSound = true;
        PlayStrokeSound();
    }
    touch::PlayAt(goodTouchParticle, isSeat ? goodTouchPointSeat : goodTouchPoint);
    touch::VibratePattern(*this, patternC, kPatternRepeat);
}

void TouchWumple::OnEndDrag(const platform::PointerEvent&) { EndStroke(); }

// Also runs after a drag that never became a stroke, so each step has to cope with having nothing
// to undo. The move counts are left alone here and stay until the next press.
void TouchWumple::EndStroke() {
    // Both bools are lowered because isSeat may have changed since the stroke began.
    SetBool("GoodTouch", false);
    SetBool("GoodTouchSeat", false);
    if (gameSound) touch::StopVoice(gameSound->audioSourceEmotion);
    touch::StopEffect(goodTouchParticle);
    isGoodLongTouch = false;
    isPlayedGoodTouchSound = false;
    touch::CancelVibration(*this);
}

void TouchWumple::OnDisable() {
    // The model is switched off (it grew, or the room hid it): a stroke in progress ends here,
    // since its drag end will not reach a switched-off component; the stopped reactions let go
    // of their latches so the model reacts again when it is shown.
    if (isGoodLongTouch) EndStroke();
    isDancing = isBadTouch = isOneClickTouchSeat = false;
    upTouchCount = downTouchCount = 0;
}

void TouchWumple::Update() {
    if (seatOrStayForTouchWumple) isSeat = seatOrStayForTouchWumple->isSeat;
    if (isPlayTouchTimer) {
        touchTimer += static_cast<float>(services().time->deltaTime);
        // A reaction comes only after the window closes, once the total is known. With the
        // defaults one tap gives a dance or a bounce, three or more give a bad touch, and two give
        // nothing.
        if (touchTimer > needTimetoReadTouch) {
            finalTouchInTouchTime = touchCounter;
            touchCounter = 0;
            touchTimer = 0;
            isPlayTouchTimer = false;
        }
    }

    const touch::PetState pet = Pet();
    // A result that arrives while the pet is busy is kept, and acted on once it is free unless a
    // later window has overwritten it. A lone tap made during a dance waits in the same way for
    // the dance to end.
    if (!pet.Crying() && !pet.Eating() && !pet.Asleep() && !pet.OnToilet()) {
        // The test against 0 matters if needTouchesToBad is set to 0 or less: without it an empty
        // result would set off a bad touch on each update. This branch comes first, so a threshold
        // of 1 turns a single tap into a bad touch.
        if (finalTouchInTouchTime >= needTouchesToBad && finalTouchInTouchTime != 0) {
            touch::Vibrate(*this, kBadVibrateMs);
            finalTouchInTouchTime = 0;
            StartSequence(isSeat ? BadTouchSeatSequence() : BadTouchSequence());
        } else if (finalTouchInTouchTime == 1 && upTouchCount == 0 && (isSeat ? !isOneClickTouchSeat : !isDancing)) {
            // Reached by exactly one tap with no upward moves, so a press that turned into an
            // upward drag does not start a dance as well.
            touch::Vibrate(*this, kDanceVibrateMs);
            finalTouchInTouchTime = 0;
            if (isSeat) {
                if (gameSound) touch::PlayVoice(gameSound->audioSourceEmotion, gameSound->goodTouchSeatOneClick);
                // Set here as well as in the sequence, so the latch holds no matter when the
                // sequence takes its first step.
                isOneClickTouchSeat = true;
                StartSequence(SeatHappySequence());
            } else {
                PlayOneClickSound();
                StartSequence(DanceSequence());
            }
        }
    }

    // Checked on each update, so a dance overtaken by sleep, the toilet or a refusal loses its
    // bool at once. Its sequence still waits out the clip and keeps isDancing set until then.
    if (pet.Asleep() || pet.OnToilet()) ClearDances();
    if (animator && animator->GetBool("No")) ClearDances();
}

// Age 8 gets a random dance voice, age 5 the click alone, and age 3 the click with the squeak over
// it.
void TouchWumple::PlayOneClickSound() {
    if (!gameSound) return;
    platform::AudioSource* voice = gameSound->audioSourceEmotion;
    const int age = Age();
    if (age > 7 && !gameSound->pigTouchDances.empty()) {
        // The list is known to hold something here, so the pick cannot be -1 and the index needs
        // no check.
        const int i = PickIndex(services().random, gameSound->pigTouchDances.size());
        touch::PlayVoice(voice, gameSound->pigTouchDances[static_cast<std::size_t>(i)]);
    }
    if (age <= 7) touch::PlayVoice(voice, gameSound->GoodOneClickTouch5);
    // The youngest squeak on top of the stage-5 click.
    if (age <= 3 && voice && gameSound->OneClickPick) voice->PlayOneShot(gameSound->OneClickPick);
}

void TouchWumple::PlayStrokeSound() {
    if (!gameSound) return;
    touch::PlayVoice(gameSound->audioSourceEmotion, Age() > 7 ? gameSound->pigGoodTouchAge67 : gameSound->pigGoodTouchAge5);
}

void TouchWumple::PlayBadSound() {
    if (!gameSound) return;
    platform::AudioSource* voice = gameSound->audioSourceEmotion;
    const int age = Age();
    // Each branch restarts the voice, so the youngest sound that applies is the one heard.
    if (age > 7) touch::PlayVoice(voice, gameSound->badTouch);
    if (age <= 7) touch::PlayVoice(voice, gameSound->badTouchAge5);
    // PlayVoice ignores a missing clip, so without badTouchAge3 the sound started just above keeps
    // playing.
    if (age <= 3) touch::PlayVoice(voice, gameSound->badTouchAge3);
}

Sequence TouchWumple::DanceSequence() {
    const int i = PickIndex(services().random, StringTriggerAnimatorDance.size());
    if (i < 0) co_return;
    // Set only after a valid pick: the early return above would otherwise leave the latch up and
    // hold back later dances.
    isDancing = true;
    co_await touch::BoolFor(animator, StringTriggerAnimatorDance[static_cast<std::size_t>(i)],
                            LengthAt(AnimationClipsDance, i));
    isDancing = false;
}

Sequence TouchWumple::SeatHappySequence() {
    isOneClickTouchSeat = true;
    co_await touch::BoolFor(animator, "Happy", seatHappyAnimCl);
    isOneClickTouchSeat = false;
}

Sequence TouchWumple::BadTouchSequence() {
    isBadTouch = true;
    // A dance may still be running, since its taps are counted; its bool is lowered so the two
    // animations do not compete.
    ClearDances();
    const int i = PickIndex(services().random, StringTriggerAnimatorBadTouch.size());
    PlayBadSound();
    if (i >= 0)
        co_await touch::BoolFor(animator, StringTriggerAnimatorBadTouch[static_cast<std::size_t>(i)],
                                LengthAt(AnimationsClipsBadTouch, i));
    // Kept outside the if, so that an empty reaction list does not leave the latch set and stop
    // presses from being counted.
    isBadTouch = false;
}

Sequence TouchWumple::BadTouchSeatSequence() {
    isBadTouch = true;
    const int i = PickIndex(services().random, StrTrigAniBadTouchSeat.size());
    PlayBadSound();
    if (i >= 0) co_await touch::BoolFor(animator, StrTrigAniBadTouchSeat[static_cast<std::size_t>(i)], kBadSeatSeconds);
    isBadTouch = false;
}

// While this sequence holds "No" up, Update keeps lowering the dance bools.
void TouchWumple::NoForTutorial() { StartSequence(touch::Refusal(animator, gameSound)); }

// Goes straight to the reaction for a single tap, without the window or the busy checks, and uses
// the standing dance even when the pet is seated.
void TouchWumple::HappyForTutorial() {
    touch::Vibrate(*this, kDanceVibrateMs);
    PlayOneClickSound();
    StartSequence(DanceSequence());
}

// Lookups by name, such as ReadBoolField, match these strings and quietly return their fallback
// when one no longer fits.
void TouchWumple::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("touchCounter", touchCounter);
    r.Field("touchTimer", touchTimer);
    r.Field("isPlayTouchTimer", isPlayTouchTimer);
    r.Field("needTimetoReadTouch", needTimetoReadTouch);
    r.Field("finalTouchInTouchTime", finalTouchInTouchTime);
    r.Field("needTouchesToBad", needTouchesToBad);
    r.Field("upTouchCount", upTouchCount);
    r.Field("downTouchCount", downTouchCount);
    r.Field("needTouchCountForAnim", needTouchCountForAnim);
    r.Field("isDancing", isDancing);
    r.Field("isBadTouch", isBadTouch);
    r.Field("isOneClickTouchSeat", isOneClickTouchSeat);
    r.Field("isGoodLongTouch", isGoodLongTouch);
    r.Field("isPlayedGoodTouchSound", isPlayedGoodTouchSound);
    r.Field("isSeat", isSeat);
    r.Field("StringTriggerAnimatorDance", StringTriggerAnimatorDance);
    r.Field("AnimationClipsDance", AnimationClipsDance);
    r.Field("StringTriggerAnimatorBadTouch", StringTriggerAnimatorBadTouch);
    r.Field("AnimationsClipsBadTouch", AnimationsClipsBadTouch);
    r.Field("StrTrigAniBadTouchSeat", StrTrigAniBadTouchSeat);
    r.Field("seatHappyAnimCl", seatHappyAnimCl);
    r.Field("goodTouchParticle", goodTouchParticle);
    r.Field("goodTouchPoint", goodTouchPoint);
    r.Field("goodTouchPointSeat", goodTouchPointSeat);
    r.Field("patternC", patternC);
    r.Field("agePlayer", agePlayer);
    r.Field("wumple", wumple);
    r.Field("mainEmocions", mainEmocions);
    r.Field("bedroom", bedroom);
    r.Field("bathroom", bathroom);
    r.Field("gameSound", gameSound);
    r.Field("animator", animator);
    r.Field("seatOrStayForTouchWumple", seatOrStayForTouchWumple);
    r.Op("HappyForTutorial", this, &TouchWumple::HappyForTutorial);
    r.Op("NoForTutorial", this, &TouchWumple::NoForTutorial);
}

}  // namespace wumple
