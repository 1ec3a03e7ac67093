/*
 * Tracks whether a source's main voice is sounding and forwards play, stop and volume to the audio
 * output under its voice id. The output reports nothing back, so Play notes the start time and
 * isPlaying works out the end from the clip's length. One-shots leave this state alone.
 */
#include "platform/audio/AudioSource.h"

#include <atomic>

#include "platform/audio/AudioOutput.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

namespace {
// Voice ids only ever grow, so an id never names two sources, even across scenes.
uint64_t NextVoice() {
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough, as only the uniqueness of the number matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

AudioSource::AudioSource() : voice_(NextVoice()) {}

// Written out so the copy gets its own voice and starts as not playing. A new setting must be
// added here to be copied.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      voice_(NextVoice()) {}

double AudioSource::Now() const {
    if (!gameObject()) return 0;
    const Services& s = services();
    return s.time ? s.time->unscaledTime : 0;
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    playing_ = true;
    startedAt_ = Now();
    if (AudioOutput* out = services().audio) out->Play(voice_, gameObject()->Path(), clip, EffectiveVolume(), loop);
}

void AudioSource::Stop() {
    if (!playing_) return;
    // Asked before playing_ is cleared, which would make it false. playing_ stays set when a clip
    // runs out, so stopping a 2 s clip after 3 s sends nothing to the output.
    const bool audible = isPlaying();
    playing_ = false;
    if (!audible || !gameObject()) return;
    if (AudioOutput* out = services().audio) out->Stop(voice_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    if (AudioOutput* out = services().audio)
        out->PlayOneShot(voice_, gameObject()->Path(), oneShot, EffectiveVolume() * volumeScale);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (isPlaying())
        if (AudioOutput* out = services().audio) out->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool m) {
    mute = m;
    // Sends the unchanged volume again so the output gets the new effective one: 0 when muted, the
    // kept volume when unmuted.
    SetVolume(volume);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (loop) return true;
    return Now() - startedAt_ < double(clip->length());
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("volume", volume);
    r.Field("loop", loop);
    r.Field("playOnAwake", playOnAwake);
    r.Field("mute", mute);
    // Names the reason in the cases where Play would silently do nothing.
    r.Op("Play", 0, [this](const OpArgs&, std::string& error) -> std::string {
        if (!clip) error = "no clip";
        else if (!IsActiveAndEnabled()) error = "source is not active";
        else Play();
        return {};
    });
    r.Op("Stop", 0, [this](const OpArgs&, std::string&) -> std::string {
        Stop();
        return {};
    });
    r.Op("isPlaying", 0, [this](const OpArgs&, std::string&) -> std::string { return isPlaying() ? "1" : "0"; });
    r.Op("clip", 0, [this](const OpArgs&, std::string&) { return clip ? clip->name : std::string(); });
}

}  // namespace wumple::platform
