/*
 * Answers each touch with the next action in a repeating list, and offers the animation, sound and
 * eye movements of a touch as separate calls. NextTouch moves touchIndex first, and Pig8Animation
 * then reads its hold time at that index, so timeTouch must follow the order of TouchPig8.
 */
#include "core/Pig8.h"

#include "pet/GameSound.h"
#include "pet/LookAtWumple.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void Pig8::NextTouch() {
    // Ends the waits of the previous touch; otherwise an old HoldSequence could clear a bool the
    // new touch has just set.
    StopAllSequences();
    if (TouchPig8.empty()) return;
    ++touchIndex;
    // With three actions, index 2 is followed by 0. An empty slot still takes its turn, and
    // nothing happens.
    if (touchIndex >= static_cast<int>(TouchPig8.size())) touchIndex = 0;
    if (const auto& act = TouchPig8[static_cast<std::size_t>(touchIndex)]) act();
}

void Pig8::Constraints(bool on) {
    for (platform::GameObject* eye : {LE, RE})
        if (auto* look = eye ? eye->GetComponent<LookAtWumple>() : nullptr) look->SetEnabled(on);
}

void Pig8::Pig8Animation(const std::string& nameAnimBool) {
    // A touch may have cut LookAtFalseSequence off before it turned the eye tracking back on, so
    // it is restored here.
    Constraints(true);
    if (!animator) return;
    // Clears what an interrupted touch left set, since its own HoldSequence no longer will.
    animator->ResetAllParameters();
    animator->SetBool(nameAnimBool, true);
    const float t = touchIndex >= 0 && touchIndex < static_cast<int>(timeTouch.size())
                        ? timeTouch[static_cast<std::size_t>(touchIndex)]
                        : 0;
    StartSequence(HoldSequence(nameAnimBool, t - kEarlyEnd));
}

platform::Sequence Pig8::HoldSequence(std::string name, float seconds) {
    co_await platform::Wait(seconds);
    if (animator) animator->SetBool(name, false);
}

void Pig8::TouchSound(int soundInt) {
    platform::AudioSource* source = GameSound ? GameSound->audioSourcePig8 : nullptr;
    if (!source) return;
    // Stops the earlier sound even when soundInt is out of range, in which case silence follows.
    source->Stop();
    if (soundInt >= 0 && soundInt < static_cast<int>(GameSound->soundPig8Touch.size()))
        source->PlayOneShot(GameSound->soundPig8Touch[static_cast<std::size_t>(soundInt)]);
}

void Pig8::LookAtFalse() { StartSequence(LookAtFalseSequence()); }

platform::Sequence Pig8::LookAtFalseSequence() {
    // Tracking goes off before the eyes are turned, so that it does not compete with the resting
    // pose during the wait.
    Constraints(false);
    for (platform::GameObject* eye : {LE, RE})
        if (eye) eye->transform().localRotation = platform::Quat::Euler(eyesVectorDefault);
    co_await platform::Wait(kEyesRest);
    Constraints(true);
}

void Pig8::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("LE", LE);
    r.Field("RE", RE);
    r.Field("eyesVectorDefault", eyesVectorDefault);
    r.Field("touchIndex", touchIndex);
    r.Field("timeTouch", timeTouch);
    // Only reports how many actions are set; it runs none of them.
    r.Op("TouchPig8", 0, [this](const platform::OpArgs&, std::string&) {
        return std::to_string(TouchPig8.size()) + " action(s)";
    });
    r.Field("GameSound", GameSound);
    r.Op("NextTouch", this, &Pig8::NextTouch);
    r.Op("Pig8Animation", 1, [this](const platform::OpArgs& a, std::string&) {
        Pig8Animation(a[0]);
        return std::string();
    });
    r.Op("TouchSound", this, &Pig8::TouchSound);
    r.Op("LookAtFalse", this, &Pig8::LookAtFalse);
}

}  // namespace wumple
