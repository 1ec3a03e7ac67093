/*
 * Gives TouchWumple and TouchWumpleEvents small steps for vibration, voice, animation bools,
 * effects and random picks that do nothing when their target is null. PetState turns the mood and
 * room components into busy flags, reading them afresh at each call. BoolFor and Refusal are
 * sequences that raise an animation bool, wait and lower it, so one stopped during its wait leaves
 * the bool raised for the caller to clear.
 */
#include "pet/TouchHelpers.h"

#include <cstdint>
#include <string>

#include "pet/Bedroom.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/services/OutsideServices.h"
#include "rooms/Bathroom.h"

namespace wumple::touch {

void Vibrate(const platform::Component& c, int milliseconds) {
    if (platform::Vibration* v = c.services().vibration) v->Vibrate(milliseconds);
}

void VibratePattern(const platform::Component& c, const std::vector<int>& pattern, int repeat) {
    platform::Vibration* v = c.services().vibration;
    if (!v) return;
    v->VibratePattern(std::vector<int64_t>(pattern.begin(), pattern.end()), repeat);
}

void CancelVibration(const platform::Component& c) {
    if (platform::Vibration* v = c.services().vibration) v->Cancel();
}

void PlayVoice(platform::AudioSource* source, const platform::AudioClipPtr& clip) {
    if (!source || !clip) return;
    // A new clip cuts off the one before it, so a source carries one main voice at a time.
    source->Stop();
    source->clip = clip;
    source->loop = false;
    source->Play();
}

void StopVoice(platform::AudioSource* source) {
    if (source) source->Stop();
}

bool PetState::Crying() const { return emotions && emotions->isCry; }
bool PetState::Eating() const { return emotions && emotions->isEat; }
bool PetState::Asleep() const { return bedroom && bedroom->IsSleep; }
bool PetState::ToiletForTouch() const { return bathroom && bathroom->IsToiletForTouch; }
bool PetState::OnToilet() const { return bathroom && bathroom->IsToilet; }
bool PetState::BathForTouch() const { return bathroom && bathroom->IsBathForTouch; }
// OnToilet is not part of this test; a caller that cares about it has to ask separately, as
// TouchWumple::Update does.
bool PetState::Blocked() const { return Crying() || Eating() || Asleep() || ToiletForTouch() || BathForTouch(); }

void SetBool(platform::Animator* animator, std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void ClearBools(platform::Animator* animator, const std::vector<std::string>& names) {
    for (const std::string& n : names) SetBool(animator, n, false);
}

void PlayAt(platform::ParticleEffect* effect, platform::GameObject* point) {
    if (!effect) return;
    platform::GameObject* obj = effect->gameObject();
    // With a null point the effect stays under its present parent, and only its local position is
    // reset.
    if (point && obj->parent() != point) obj->SetParent(point);
    obj->transform().localPosition = {};
    obj->SetActive(true);
    effect->Play();
}

void StopEffect(platform::ParticleEffect* effect) {
    if (effect) effect->Stop();
}

int PickIndex(platform::Random* random, std::size_t n) {
    if (n == 0) return -1;
    // Callers index their lists with the result unchecked, so it must stay below n; -1 tells them
    // to skip the reaction.
    return random ? random->Range(0, static_cast<int>(n)) : 0;
}

float LengthAt(const std::vector<float>& lengths, int i) {
    // The sign test has to come before the cast, which would turn -1 into a huge index.
    return i >= 0 && static_cast<std::size_t>(i) < lengths.size() ? lengths[static_cast<std::size_t>(i)] : 0.0f;
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// during the wait.
platform::Sequence BoolFor(platform::Animator* animator, std::string name, float seconds) {
    SetBool(animator, name, true);
    co_await platform::Wait(seconds);
    SetBool(animator, name, false);
}

platform::Sequence Refusal(platform::Animator* animator, GameSound* gameSound) {
    SetBool(animator, "No", true);
    if (gameSound) PlayVoice(gameSound->audioSourceEmotion, gameSound->pigNo);
    co_await platform::Wait(kNoSeconds);
    SetBool(animator, "No", false);
}

}  // namespace wumple::touch
