// Touching the young pet: its tap and drag events count taps in a window (one tap a dance or a
// seated bounce, more an angry shake), and a drag over it is a stroke with hearts; every
// reaction shows its picture in the thought cloud.
#pragma once

#include <string>
#include <vector>

#include "pet/TouchHelpers.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class Wumple;
class MainEmocions;
class Bedroom;
class Bathroom;
class EmotionOnCloud;
class GameSound;

class TouchWumpleEvents : public platform::Component {
    WUMPLE_COMPONENT(TouchWumpleEvents)
public:
    static constexpr float kStrokeHappyPerSecond = 2.1f;
    static constexpr int kOneVibrateMs = 100;
    static constexpr int kDoubleVibrateMs = 200;
    static constexpr int kPatternRepeat = 3;
    static constexpr float kSeatHappyShorter = 0.2f;

    int clickCount = 0;
    bool isTimer = false;
    float timer = 0;
    float needTime = 1;
    bool oneTouch = false;
    bool doubleTouch = false;
    bool isLongTouch = false;  // a stroke is in progress
    bool isSeat = false;

    std::vector<std::string> StringTriggerAnimatorDance;
    std::vector<float> AnimationClipsDance;  // seconds, in the order of the dances
    float happyAnimationSeat = 1;
    float badTouchClip = 1;
    platform::ParticleEffect* heartParticleSystem = nullptr;
    platform::GameObject* goodTouchPoint = nullptr;
    std::vector<int> patternC{0, 5, 10, 5, 10};

    platform::GameObject* kitchen = nullptr;
    ::wumple::MainEmocions* mainEmocions = nullptr;
    ::wumple::Bedroom* bedroom = nullptr;
    ::wumple::Bathroom* bathroom = nullptr;
    ::wumple::EmotionOnCloud* emotionOnCloud = nullptr;
    ::wumple::GameSound* gameSound = nullptr;
    ::wumple::Wumple* wumple = nullptr;
    platform::Animator* animator = nullptr;
    platform::AudioSource* audioSource = nullptr;  // this component's own voice

    void PointerClick();
    void BeginDrag();
    void EndDrag();
    void HappyForTutorial();
    void NoForTutorial();

    platform::Sequence OneTouchSequence();
    platform::Sequence OneTouchSeatSequence();
    platform::Sequence DoubleTouchSequence();

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerClick(const platform::PointerEvent&) override { PointerClick(); }
    void OnBeginDrag(const platform::PointerEvent&) override { BeginDrag(); }
    void OnEndDrag(const platform::PointerEvent&) override { EndDrag(); }

    void Update() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    touch::PetState Pet() const;
    void SetBool(std::string_view name, bool value);
    void ClearAllBools();
    void EndStroke();
};

}  // namespace wumple
