// A sound emitter on an object: one main voice (play, stop, loop, volume) and one-shots.
#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

// Every source owns a voice id of its own (copies made by Instantiate take a fresh one), so the
// output can tell the main sounds of two sources apart. Without an audio output in services()
// the source keeps its state and plays nothing.
class AudioSource : public Component {
    WUMPLE_COMPONENT(AudioSource)
public:
    AudioSource();
    AudioSource(const AudioSource& other);

    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;  // plays each time the source becomes active and enabled
    bool mute = false;         // the voice still plays, silently

    // Restarts the main voice with the current clip; ignored without a clip or while the source
    // is not active and enabled.
    void Play();
    void Stop();
    // Plays to its end whatever happens to the main voice; ignored while inactive.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void SetVolume(float v);
    void SetMute(bool m);
    // True while the main voice plays: a looping clip until Stop, otherwise for the clip's length
    // of real time.
    bool isPlaying() const;
    uint64_t voice() const { return voice_; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    float EffectiveVolume() const { return mute ? 0.0f : volume; }
    double Now() const;

    uint64_t voice_;
    double startedAt_ = -1;  // unscaled time
    bool playing_ = false;
};

}  // namespace wumple::platform
