// A sound emitter on an object: one main voice (play, stop, loop, volume) and one-shots.
#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

class AudioSource : public Component {
    WUMPLE_COMPONENT(AudioSource)
public:
    AudioSource();
    AudioSource(const AudioSource& other);

    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void SetVolume(float v);
    // True while the main voice plays: a looping clip until Stop, otherwise for the clip's length
    // of real time.
    bool isPlaying() const;

    void Awake() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    uint64_t voice_;
    double startedAt_ = -1;  // unscaled time
    bool playing_ = false;
};

}  // namespace wumple::platform
