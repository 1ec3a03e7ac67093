/*
 * Forwards voices to the browser's audio functions and uploads a clip's samples on first use.
 * ClipFor caches the upload's id by clip address, with a weak pointer to tell a live clip from a
 * reused address. Until Open succeeds nothing is played, but the master volume and mute are
 * remembered.
 */
#include "platform/backend/web/WebAudioOutput.h"

#include "platform/backend/web/WebBrowser.h"

namespace wumple::platform {

bool WebAudioOutput::Open(int sampleRate) {
    open_ = wumple_audio_open(sampleRate) != 0;
    // Applies a master volume or mute set before opening.
    if (open_) wumple_audio_master(master_, muted_ ? 1 : 0);
    return open_;
}

int WebAudioOutput::ClipFor(const AudioClipPtr& clip) {
    auto it = clips_.find(clip.get());
    if (it != clips_.end() && !it->second.owner.expired()) return it->second.id;
    // A dead owner: the address now belongs to another clip.
    if (it != clips_.end()) wumple_audio_forget(it->second.id);
    const int id = wumple_audio_clip(clip->samples().data(), int(clip->samples().size()), clip->sampleRate);
    clips_[clip.get()] = {clip, id};
    return id;
}

void WebAudioOutput::Play(uint64_t voice, const std::string&, const AudioClipPtr& clip, float volume, bool loop) {
    if (!open_ || !clip || clip->samples().empty()) return;
    // The voice crosses to JavaScript as a double, exact up to 2^53.
    wumple_audio_play(double(voice), ClipFor(clip), volume, loop ? 1 : 0);
}

void WebAudioOutput::PlayOneShot(uint64_t, const std::string&, const AudioClipPtr& clip, float volume) {
    if (!open_ || !clip || clip->samples().empty()) return;
    // One-shots pass -1 in place of their voice, so Stop and SetVolume can't reach them.
    wumple_audio_play(-1, ClipFor(clip), volume, 0);
}

void WebAudioOutput::Stop(uint64_t voice) {
    if (open_) wumple_audio_stop(double(voice));
}

void WebAudioOutput::SetVolume(uint64_t voice, float volume) {
    if (open_) wumple_audio_volume(double(voice), volume);
}

void WebAudioOutput::SetMaster(float volume, bool muted) {
    master_ = volume;
    muted_ = muted;
    if (open_) wumple_audio_master(volume, muted ? 1 : 0);
}

}  // namespace wumple::platform
