// On the gift-box and egg models: the taps still needed before the egg can hatch.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}

namespace wumple {

class TutorialGift;

class Stage01 : public platform::Component {
    WUMPLE_COMPONENT(Stage01)
public:
    int PickCount = 5;  // taps still needed
    platform::Animator* animator = nullptr;
    float animationClipPickEgg1 = 0.5f;  // length of the tap clip, seconds
    // The egg-tap sound (the sound bank's PickEgg) and the source it plays on; either may be null.
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr pickEggClip;
    // The tutorial object and its egg hint, whose cursor the taps put away.
    platform::GameObject* tutorialObject = nullptr;
    TutorialGift* tutorialGift = nullptr;

    void PickEgg();

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const platform::PointerEvent& e) override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence PickAnimation();
};

}  // namespace wumple
