// Sends every call to two outputs: the mixer a player hears and the recorder scripts read.
#pragma once

#include "platform/audio/AudioOutput.h"

namespace wumple::platform {

// Forwards synchronously, a_ first and then b_, with the same arguments, so both see the same
// calls in the same order. Neither pointer is checked: both must be non-null.
class TeeAudioOutput : public AudioOutput {
public:
    TeeAudioOutput(AudioOutput* a, AudioOutput* b) : a_(a), b_(b) {}
    void Play(uint64_t v, const std::string& s, const AudioClipPtr& c, float vol, bool loop) override {
        a_->Play(v, s, c, vol, loop);
        b_->Play(v, s, c, vol, loop);
    }
    void PlayOneShot(uint64_t v, const std::string& s, const AudioClipPtr& c, float vol) override {
        a_->PlayOneShot(v, s, c, vol);
        b_->PlayOneShot(v, s, c, vol);
    }
    void Stop(uint64_t v) override {
        a_->Stop(v);
        b_->Stop(v);
    }
    void SetVolume(uint64_t v, float vol) override {
        a_->SetVolume(v, vol);
        b_->SetVolume(v, vol);
    }
    void SetMaster(float vol, bool muted) override {
        a_->SetMaster(vol, muted);
        b_->SetMaster(vol, muted);
    }

private:
    // Not owned: nothing here deletes the outputs, so both must outlive the last call made through
    // this object.
    AudioOutput* a_;
    AudioOutput* b_;
};

}  // namespace wumple::platform
