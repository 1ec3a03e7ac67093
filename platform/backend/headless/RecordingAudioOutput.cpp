/*
 * Keeps a log of sound starts and stops instead of playing anything. Play, PlayOneShot and Stop
 * build a SoundRecord and pass it to Add, which stamps the time, stores it and counts it;
 * TakeRecords hands over the batch. A map by voice holds what Play last started, so that Stop can
 * name the source and clip and VoiceVolume can answer. One-shots are logged but don't enter that
 * map.
 */
#include "platform/backend/headless/RecordingAudioOutput.h"

#include <cstdio>

#include "platform/runtime/Time.h"
#include "platform/scene/Reflect.h"

namespace wumple::platform {

std::string SoundRecord::ToString() const {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", time);
    const char* what = kind == Kind::Play ? "play" : kind == Kind::OneShot ? "oneshot" : "stop";
    std::string out = std::string(t) + " " + what + " " + source + " " + clip;
    if (kind != Kind::Stop) out += " vol=" + detail::FormatFloat(volume);
    if (loop) out += " loop";
    return out;
}

double RecordingAudioOutput::Now() const { return time_ ? time_->unscaledTime : 0; }

void RecordingAudioOutput::Add(SoundRecord r) {
    // Callers pass 0 for the time; it is filled in here.
    r.time = Now();
    records_.push_back(std::move(r));
    // Not reset by TakeRecords, unlike the list.
    ++total_;
}

void RecordingAudioOutput::Play(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip,
                                float volume, bool loop) {
    std::string clipName = clip ? clip->name : std::string();
    // Replaces an earlier entry of the same voice without recording a Stop. An unlooped clip also
    // stays here until Stop, as its length isn't tracked.
    voices_[voice] = Voice{sourceName, clipName, volume};
    Add({SoundRecord::Kind::Play, 0, voice, sourceName, std::move(clipName), volume, loop});
}

void RecordingAudioOutput::PlayOneShot(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip,
                                       float volume) {
    Add({SoundRecord::Kind::OneShot, 0, voice, sourceName, clip ? clip->name : std::string(), volume, false});
}

void RecordingAudioOutput::Stop(uint64_t voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;  // nothing of that voice is playing
    // Recorded before the erase, because the names are read from the entry.
    Add({SoundRecord::Kind::Stop, 0, voice, it->second.source, it->second.clip, 0, false});
    voices_.erase(it);
}

void RecordingAudioOutput::SetVolume(uint64_t voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void RecordingAudioOutput::SetMaster(float volume, bool muted) {
    masterVolume_ = volume;
    masterMuted_ = muted;
}

float RecordingAudioOutput::VoiceVolume(uint64_t voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

std::vector<SoundRecord> RecordingAudioOutput::TakeRecords() {
    std::vector<SoundRecord> out;
    out.swap(records_);
    return out;
}

}  // namespace wumple::platform
