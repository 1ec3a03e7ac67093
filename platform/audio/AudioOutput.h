// Where audio sources send their sound: a mixer on the desktop, a recorder when headless.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

namespace wumple::platform {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // voice: the source's own id, so Stop and SetVolume reach the same sound. sourceName is the
    // path of the source's object, for the headless record.
    virtual void Play(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip, float volume,
                      bool loop) = 0;
    // A sound that plays to its end independently of the source's main voice.
    virtual void PlayOneShot(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip,
                             float volume) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    // Master volume and mute, applied on top of every voice.
    virtual void SetMaster(float volume, bool muted) = 0;
};

}  // namespace wumple::platform
