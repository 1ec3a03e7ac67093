// The headless audio output: plays nothing and keeps a record of every sound started or stopped,
// for tests and the script runner's `sounds` command.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace wumple::platform {

struct Time;

struct SoundRecord {
    enum class Kind { Play, OneShot, Stop };
    Kind kind = Kind::Play;
    double time = 0;  // unscaled seconds since start
    uint64_t voice = 0;
    std::string source;  // path of the source's object
    std::string clip;    // for Stop: the clip the voice was playing
    float volume = 0;
    bool loop = false;

    // "12.500 play House/TV hum vol=0.8 loop", one line for the script output.
    std::string ToString() const;
};

class RecordingAudioOutput : public AudioOutput {
public:
    // time may be set later (the engine owns it); records carry 0 until then.
    explicit RecordingAudioOutput(const Time* time = nullptr) : time_(time) {}
    void SetTime(const Time* time) { time_ = time; }

    void Play(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip, float volume,
              bool loop) override;
    void PlayOneShot(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip,
                     float volume) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetMaster(float volume, bool muted) override;

    // What was recorded since the previous call.
    std::vector<SoundRecord> TakeRecords();
    const std::vector<SoundRecord>& pending() const { return records_; }
    uint64_t totalCount() const { return total_; }
    float masterVolume() const { return masterVolume_; }
    bool masterMuted() const { return masterMuted_; }
    // Volume last given to a voice started with Play and not stopped since; -1 if none.
    float VoiceVolume(uint64_t voice) const;

private:
    void Add(SoundRecord r);
    double Now() const;

    struct Voice {
        std::string source, clip;
        float volume;
    };
    const Time* time_;
    std::vector<SoundRecord> records_;
    std::unordered_map<uint64_t, Voice> voices_;
    uint64_t total_ = 0;
    float masterVolume_ = 1.0f;
    bool masterMuted_ = false;
};

}  // namespace wumple::platform
