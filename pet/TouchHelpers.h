// What both touch components share: the device vibration, the pet's voice, and whether the
// pet is busy (crying, eating, asleep, on the toilet or in the bath) for touch purposes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {
class AudioSource;
class Animator;
class Component;
class ParticleEffect;
class GameObject;
class Random;
}  // namespace wumple::platform

namespace wumple {

class MainEmocions;
class Bedroom;
class Bathroom;
class GameSound;

namespace touch {

// Through the vibration service, when the device has one.
void Vibrate(const platform::Component& c, int milliseconds);
void VibratePattern(const platform::Component& c, const std::vector<int>& pattern, int repeat);
void CancelVibration(const platform::Component& c);

// Plays the clip as the source's main voice, so that stopping the source silences it.
void PlayVoice(platform::AudioSource* source, const platform::AudioClipPtr& clip);
void StopVoice(platform::AudioSource* source);

struct PetState {
    const MainEmocions* emotions = nullptr;
    const Bedroom* bedroom = nullptr;
    const Bathroom* bathroom = nullptr;
    bool Crying() const;
    bool Eating() const;
    bool Asleep() const;
    bool ToiletForTouch() const;
    bool OnToilet() const;
    bool BathForTouch() const;
    // Crying, eating, asleep, or on the toilet or in the bath for touch purposes.
    bool Blocked() const;
};

void SetBool(platform::Animator* animator, std::string_view name, bool value);
void ClearBools(platform::Animator* animator, const std::vector<std::string>& names);

// One of n reactions at random: -1 when there are none, the first without random numbers.
int PickIndex(platform::Random* random, std::size_t n);
// The clip length at i of a reaction list; 0 past its end.
float LengthAt(const std::vector<float>& lengths, int i);
// Holds an animation bool on for `seconds`, then clears it.
platform::Sequence BoolFor(platform::Animator* animator, std::string name, float seconds);

// The refusal shown to the tutorial: "No" for a moment, with the refusal sound on the pet's
// emotion source.
inline constexpr float kNoSeconds = 0.3f;
platform::Sequence Refusal(platform::Animator* animator, GameSound* gameSound);

// Moves the effect under `point` (at its origin), shows it and plays it.
void PlayAt(platform::ParticleEffect* effect, platform::GameObject* point);
void StopEffect(platform::ParticleEffect* effect);

}  // namespace touch
}  // namespace wumple
