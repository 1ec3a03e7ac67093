/*
 * Turns the taps and strokes reported through PointerClick, BeginDrag and EndDrag into reactions.
 * Clicks are counted until the timer in Update runs out, then become oneTouch or doubleTouch.
 * Those flags wait until the pet is neither crying nor eating, and Update then replaces whatever
 * sequence is running with the matching one. A stroke lasts from BeginDrag to EndStroke under
 * isLongTouch, and during it clicks are ignored and happiness rises with time.
 */
#include "pet/TouchWumpleEvents.h"

#include "core/Wumple.h"

#include "pet/Bedroom.h"
#include "rooms/Bathroom.h"
#include "pet/EmotionOnCloud.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Math.h"

namespace wumple {

using platform::Sequence;
using platform::Wait;

touch::PetState TouchWumpleEvents::Pet() const { return {mainEmocions, bedroom, bathroom}; }
void TouchWumpleEvents::SetBool(std::string_view name, bool value) { touch::SetBool(animator, name, value); }
// Goes together with StopAllSequences: a stopped BoolFor never reaches the line that lowers its
// bool, so the bools have to be reset from outside.
void TouchWumpleEvents::ClearAllBools() {
    if (animator) animator->ResetAllParameters();
}

void TouchWumpleEvents::PointerClick() {
    if (isLongTouch) return;
    clickCount = platform::IncrementSaturated(clickCount);
    // Later clicks leave the timer running, so the window is measured from the first one.
    isTimer = true;
}

void TouchWumpleEvents::BeginDrag() {
    // A drag refused here never sets isLongTouch, so its EndDrag does nothing.
    if (Pet().Blocked()) return;
    if (emotionOnCloud) emotionOnCloud->HeartCloud();
    SetBool("LongTouch", true);
    if (gameSound) touch::PlayVoice(audioSource, gameSound->pigGoodTouchAge5);
    touch::VibratePattern(*this, patternC, kPatternRepeat);
    isLongTouch = true;
    touch::PlayAt(heartParticleSystem, goodTouchPoint);
}

// A stroke in progress always ends with its drag, even when the pet became busy (crying) during
// it: otherwise the vibration, the happiness and the ignored taps would go on for ever.
void TouchWumpleEvents::EndDrag() {
    if (isLongTouch) EndStroke();
}

// Undoes what BeginDrag started. Callers test isLongTouch first, so a refused drag does not cut
// off the voice or the cloud of a tap reaction.
void TouchWumpleEvents::EndStroke() {
    SetBool("LongTouch", false);
    touch::StopVoice(audioSource);
    touch::CancelVibration(*this);
    isLongTouch = false;
    touch::StopEffect(heartParticleSystem);
    if (emotionOnCloud) emotionOnCloud->ReturnStartImage();
}

void TouchWumpleEvents::OnDisable() {
    // A switched-off model hears no drag end: its stroke ends here.
    if (isLongTouch) EndStroke();
}

void TouchWumpleEvents::Update() {
    // Read straight from the kitchen object on each update; without one the pet counts as
    // standing.
    isSeat = kitchen && kitchen->activeInHierarchy();
    const float dt = static_cast<float>(services().time->deltaTime);
    if (isTimer) {
        timer += dt;
        if (timer > needTime) {
            // One click is answered only after needTime, because a second may still follow. Three
            // or more clicks count as a double touch as well.
            if (clickCount >= 2)
                doubleTouch = true;
            else if (clickCount == 1)
                oneTouch = true;
            timer = 0;
            clickCount = 0;
            isTimer = false;
        }
    }

    const touch::PetState pet = Pet();
    // Only crying and eating hold tap reactions back, whereas BeginDrag refuses a stroke for
    // anything in Blocked. The flags stay set meanwhile and take effect afterwards.
    if (!pet.Crying() && !pet.Eating()) {
        if (oneTouch) {
            oneTouch = false;
            // The old sequence has to stop before the new one starts, or its late SetBool could
            // cut the new animation short.
            StopAllSequences();
            ClearAllBools();
            StartSequence(isSeat ? OneTouchSeatSequence() : OneTouchSequence());
        }
        // Both flags can be set if taps came in while the pet was busy. The double touch is
        // handled last, so its sequence is the one left running.
        if (doubleTouch) {
            doubleTouch = false;
            StopAllSequences();
            ClearAllBools();
            StartSequence(DoubleTouchSequence());
        }
    }

    // Grows with time for as long as the stroke lasts, even when the finger rests, unlike the gain
    // per move in TouchWumple.
    if (isLongTouch && wumple) wumple->happiness += dt * kStrokeHappyPerSecond;
}

Sequence TouchWumpleEvents::OneTouchSequence() {
    touch::Vibrate(*this, kOneVibrateMs);
    if (emotionOnCloud) emotionOnCloud->HappyCloud();
    if (gameSound) touch::PlayVoice(audioSource, gameSound->OneClickPick);
    const int i = touch::PickIndex(services().random, StringTriggerAnimatorDance.size());
    // With no dances listed there is no wait, and the cloud goes back to its starting image at
    // once.
    if (i >= 0)
        co_await touch::BoolFor(animator, StringTriggerAnimatorDance[static_cast<std::size_t>(i)],
                                touch::LengthAt(AnimationClipsDance, i));
    if (emotionOnCloud) emotionOnCloud->ReturnStartImage();
}

// The seated reaction leaves the emotion cloud alone, so there is no image to restore at its end.
Sequence TouchWumpleEvents::OneTouchSeatSequence() {
    touch::Vibrate(*this, kOneVibrateMs);
    if (gameSound) touch::PlayVoice(audioSource, gameSound->OneClickPick);
    co_await touch::BoolFor(animator, "Happy", happyAnimationSeat - kSeatHappyShorter);
}

Sequence TouchWumpleEvents::DoubleTouchSequence() {
    touch::Vibrate(*this, kDoubleVibrateMs);
    if (emotionOnCloud) emotionOnCloud->AngryCloud();
    if (gameSound) touch::PlayVoice(audioSource, gameSound->badTouchAge3);
    ClearAllBools();
    co_await touch::BoolFor(animator, "BadTouch", badTouchClip);
    if (emotionOnCloud) emotionOnCloud->ReturnStartImage();
}

// Nothing is stopped first, so the refusal runs beside any sequence already under way.
void TouchWumpleEvents::NoForTutorial() { StartSequence(touch::Refusal(animator, gameSound)); }

// Skips the click timer and the busy checks, and plays the standing reaction even in the kitchen.
void TouchWumpleEvents::HappyForTutorial() {
    StopAllSequences();
    ClearAllBools();
    StartSequence(OneTouchSequence());
}

void TouchWumpleEvents::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("clickCount", clickCount);
    r.Field("isTimer", isTimer);
    r.Field("timer", timer);
    r.Field("needTime", needTime);
    r.Field("oneTouch", oneTouch);
    r.Field("doubleTouch", doubleTouch);
    r.Field("isLongTouch", isLongTouch);
    r.Field("isSeat", isSeat);
    r.Field("StringTriggerAnimatorDance", StringTriggerAnimatorDance);
    r.Field("AnimationClipsDance", AnimationClipsDance);
    r.Field("happyAnimationSeat", happyAnimationSeat);
    r.Field("badTouchClip", badTouchClip);
    r.Field("heartParticleSystem", heartParticleSystem);
    r.Field("goodTouchPoint", goodTouchPoint);
    r.Field("patternC", patternC);
    r.Field("kitchen", kitchen);
    r.Field("mainEmocions", mainEmocions);
    r.Field("bedroom", bedroom);
    r.Field("bathroom", bathroom);
    r.Field("emotionOnCloud", emotionOnCloud);
    r.Field("gameSound", gameSound);
    r.Field("wumple", wumple);
    r.Field("animator", animator);
    r.Field("audioSource", audioSource);
    // The gesture handlers are registered as operations, so a tap or a stroke can be driven by
    // name without touch input.
    r.Op("PointerClick", this, &TouchWumpleEvents::PointerClick);
    r.Op("BeginDrag", this, &TouchWumpleEvents::BeginDrag);
    r.Op("EndDrag", this, &TouchWumpleEvents::EndDrag);
    r.Op("HappyForTutorial", this, &TouchWumpleEvents::HappyForTutorial);
    r.Op("NoForTutorial", this, &TouchWumpleEvents::NoForTutorial);
}

}  // namespace wumple
