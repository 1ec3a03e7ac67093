// Touching an older pet: taps on its collider make it dance (or bounce in its kitchen seat),
// too many taps in one window annoy it, and stroking it up and down pleases it.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "pet/TouchHelpers.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class AgePlayer;
class Wumple;
class MainEmocions;
class Bedroom;
class Bathroom;
class GameSound;
class SeatOrStayForTouchWumple;

// The raw pointers are not owned and may be null; the methods check them before use. The tap,
// stroke and latch fields below are shared by the pointer handlers, Update and the sequences.
class TouchWumple : public platform::Component {
    WUMPLE_COMPONENT(TouchWumple)
public:
    static constexpr int kDanceVibrateMs = 100;
    static constexpr int kBadVibrateMs = 200;
    static constexpr int kPatternRepeat = 3;
    static constexpr float kBadSeatSeconds = 0.2f;

    // Presses counted in the window now open; OnDrag sets it to 0 once there are enough moves for
    // a stroke.
    int touchCounter = 0;
    // Advances only while isPlayTouchTimer is set, and returns to 0 when the window closes.
    float touchTimer = 0;
    bool isPlayTouchTimer = false;
    // Window length in seconds, and so also the delay before a tap is answered.
    float needTimetoReadTouch = 1;
    // Count from the last closed window; a reaction sets it back to 0 so that it fires only once.
    int finalTouchInTouchTime = 0;
    int needTouchesToBad = 3;
    // Moves of the latest drag, kept after it ends until the next press. Update does not answer a
    // lone tap while upTouchCount is above 0.
    int upTouchCount = 0;
    int downTouchCount = 0;
    int needTouchCountForAnim = 3;
    // Latches of the running sequences: this one delays the next dance, and the two below keep
    // presses from being counted.
    bool isDancing = false;
    bool isBadTouch = false;
    bool isOneClickTouchSeat = false;
    // Set while a stroke is under way, so its effects start once and OnDisable knows to end it.
    bool isGoodLongTouch = false;
    bool isPlayedGoodTouchSound = false;
    // Refreshed by Update when seatOrStayForTouchWumple is set; otherwise it keeps the value it
    // was given.
    bool isSeat = false;

    // Animation booleans and their clip lengths (seconds), in the same order.
    std::vector<std::string> StringTriggerAnimatorDance;
    // Matched to the names by index; a name without a length gets 0 seconds from LengthAt.
    std::vector<float> AnimationClipsDance;
    std::vector<std::string> StringTriggerAnimatorBadTouch;
    std::vector<float> AnimationsClipsBadTouch;
    // These have no list of lengths: each is held for kBadSeatSeconds.
    std::vector<std::string> StrTrigAniBadTouchSeat;
    float seatHappyAnimCl = 1;

    platform::ParticleEffect* goodTouchParticle = nullptr;
    platform::GameObject* goodTouchPoint = nullptr;
    platform::GameObject* goodTouchPointSeat = nullptr;
    // Milliseconds: wait, vibrate, wait, vibrate, wait.
    std::vector<int> patternC{0, 5, 10, 5, 10};

    AgePlayer* agePlayer = nullptr;
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::MainEmocions* mainEmocions = nullptr;
    ::wumple::Bedroom* bedroom = nullptr;
    ::wumple::Bathroom* bathroom = nullptr;
    ::wumple::GameSound* gameSound = nullptr;
    platform::Animator* animator = nullptr;
    SeatOrStayForTouchWumple* seatOrStayForTouchWumple = nullptr;

    void HappyForTutorial();
    void NoForTutorial();

    platform::Sequence DanceSequence();
    platform::Sequence SeatHappySequence();
    platform::Sequence BadTouchSequence();
    platform::Sequence BadTouchSeatSequence();

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const platform::PointerEvent& e) override;
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;

    void Update() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    touch::PetState Pet() const;
    int Age() const;
    void SetBool(std::string_view name, bool value);
    void ClearDances();
    void PlayOneClickSound();
    void PlayStrokeSound();
    void PlayBadSound();
    void EndStroke();
};

}  // namespace wumple
