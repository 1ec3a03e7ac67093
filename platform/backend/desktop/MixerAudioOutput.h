// Audio output through SDL2_mixer: each voice gets a mixer channel, clips are converted to the
// device format once and cached. Without an audio device the game runs silently. A clip not made
// yet never stalls a frame: with a baker the sound waits for it (the baker hurries it) and starts
// at the first Update after it is ready. Sounds asked for before Open wait the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

namespace wumple::platform {

class ClipBaker;
class Log;

class MixerAudioOutput : public AudioOutput {
public:
    explicit MixerAudioOutput(Log* log = nullptr) : log_(log) {}
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;
    ~MixerAudioOutput() override { Close(); }

    // False (said once, on the log or stderr) when no device could be opened; every call is then
    // a no-op apart from remembering the master settings.
    bool Open(int sampleRate = 44100);
    void Close();
    bool isOpen() const { return open_; }
    int deviceRate() const { return rate_; }
    int deviceChannels() const { return channels_; }

    void Play(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip, float volume,
              bool loop) override;
    void PlayOneShot(uint64_t voice, const std::string& sourceName, const AudioClipPtr& clip, float volume) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetMaster(float volume, bool muted) override;
    // Where clips not made yet are hurried; without one they are made on the spot.
    void SetBaker(ClipBaker* baker) { baker_ = baker; }
    // Starts the sounds whose clips have been made since they were asked for; once a frame.
    void Update();
    void ToggleMute() { SetMaster(master_, !muted_); }
    float masterVolume() const { return master_; }
    bool muted() const { return muted_; }

    // Whether the voice's main sound is still on its channel (or waiting for its clip).
    bool IsVoicePlaying(uint64_t voice) const;
    std::size_t waitingCount() const { return waiting_.size(); }
    int channelCount() const { return static_cast<int>(channelState_.size()); }

    // Mono float samples to interleaved S16 at another rate (linear interpolation), one copy per
    // output channel.
    static void Convert(const AudioClip& clip, int rate, int channels, std::vector<int16_t>& out);

private:
    struct Cached {
        std::weak_ptr<AudioClip> owner;
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct Waiting {
        uint64_t voice;
        AudioClipPtr clip;
        float volume;
        bool loop, oneShot;
        uint64_t askedMs;
    };
    struct ChannelState {
        uint64_t voice = 0;  // 0: free
        bool oneShot = false;
        float volume = 1.0f;
    };

    // True when the clip is not made yet and the sound now waits for it.
    bool Wait(uint64_t voice, const AudioClipPtr& clip, float volume, bool loop, bool oneShot);
    void Forget(uint64_t voice);  // the voice's waiting main sound
    void Start(uint64_t voice, const AudioClipPtr& clip, float volume, bool loop);
    void StartOneShot(uint64_t voice, const AudioClipPtr& clip, float volume);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int FreeChannel();
    int ChannelOf(uint64_t voice) const;
    void ApplyVolume(int channel);
    void PruneClips();
    void Say(const std::string& line);

    Log* log_;
    bool open_ = false;
    bool off_ = false;  // no device, or closed: nothing waits
    bool audioInit_ = false;
    bool warned_ = false;
    int rate_ = 0, channels_ = 0;
    float master_ = 1.0f;
    bool muted_ = false;
    std::vector<ChannelState> channelState_;
    ClipBaker* baker_ = nullptr;
    std::vector<Waiting> waiting_;
    std::unordered_map<const AudioClip*, Cached> clips_;
};

}  // namespace wumple::platform
