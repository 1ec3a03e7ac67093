// Sound in the page through Web Audio: each clip becomes an audio buffer the first time it
// plays, each voice a buffer source with its own gain under one master gain. The browser keeps
// the sound off until the player's first tap or key.
#pragma once

#include <unordered_map>

#include "platform/audio/AudioOutput.h"

namespace wumple::platform {

class WebAudioOutput : public AudioOutput {
public:
    WebAudioOutput() = default;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    // False when the browser has no Web Audio: the game then runs silently.
    bool Open(int sampleRate = 44100);
    bool isOpen() const { return open_; }

    void Play(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip, float volume,
              bool loop) override;
    void PlayOneShot(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip, float volume) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetMaster(float volume, bool muted) override;
    void ToggleMute() { SetMaster(master_, !muted_); }
    float masterVolume() const { return master_; }
    bool muted() const { return muted_; }

private:
    struct Uploaded {
        std::weak_ptr<AudioClip> owner;
        int id = -1;
    };
    int ClipFor(const AudioClipPtr& clip);

    bool open_ = false;
    float master_ = 1.0f;
    bool muted_ = false;
    std::unordered_map<const AudioClip*, Uploaded> clips_;
};

}  // namespace wumple::platform
