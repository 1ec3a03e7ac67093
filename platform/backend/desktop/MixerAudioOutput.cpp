/*
 * Plays the game's voices on SDL_mixer channels. A request either waits in waiting_ for its clip
 * or the device, or goes straight to Start or StartOneShot, which fetch a cached chunk, pick a
 * channel, record it in channelState_ and play; Update later sends waiting requests down the same
 * path. channelState_ matches the mixer's channels index by index. clips_ owns the samples its
 * chunks point to, so a chunk must be off the channels before its entry goes. Requests made before
 * Open wait, while those made after a failed Open or a Close are dropped.
 */
#include "platform/backend/desktop/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/ClipBaker.h"
#include "platform/math/Math.h"
#include "platform/runtime/Log.h"

namespace wumple::platform {

namespace {
constexpr int kStartChannels = 16;
// FreeChannel doubles the count on demand: 16, 32, 64, 128, 256.
constexpr int kMaxChannels = 256;
constexpr std::size_t kPruneAbove = 48;  // cached clips before dead ones are looked for
// A one-shot heard this late would answer nothing the player did; a loop still starts.
constexpr uint64_t kOneShotPatienceMs = 500;

// No sound card and no sound server: asking ALSA anyway fills stderr with its complaints before
// we could say our one line. A chosen SDL driver is always tried.
bool ObviouslyNoAudio() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return false;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        std::string dir = run;
        if (std::filesystem::exists(dir + "/pulse/native", ec) || std::filesystem::exists(dir + "/pipewire-0", ec))
            return false;
    }
    return true;
}
}  // namespace

// Output frame j reads source position j * step and blends the two samples around it. Four samples
// at 22050 Hz for a 44100 Hz device give step 0.5 and 8 frames: frame 3 lies halfway between
// samples 1 and 2, and in frame 7 both indexes are held at sample 3. Empty input or a bad rate
// leaves out empty.
void MixerAudioOutput::Convert(const AudioClip& clip, int rate, int channels, std::vector<int16_t>& out) {
    out.clear();
    const std::vector<float>& samples = clip.samples();
    const std::size_t n = samples.size();
    if (n == 0 || rate <= 0 || channels <= 0) return;
    // A clip without a rate is taken to be at the device's rate already, which makes the step 1.
    const double src = clip.sampleRate > 0 ? double(clip.sampleRate) : double(rate);
    const double step = src / double(rate);
    const std::size_t frames = std::max<std::size_t>(1, std::size_t(std::llround(double(n) / step)));
    out.resize(frames * std::size_t(channels));
    for (std::size_t j = 0; j < frames; ++j) {
        double pos = double(j) * step;
        std::size_t i0 = std::min(n - 1, std::size_t(pos));
        std::size_t i1 = std::min(n - 1, i0 + 1);
        float t = float(pos - double(i0));
        // A broken sample plays as silence rather than spoiling its neighbours.
        float a = std::isfinite(samples[i0]) ? samples[i0] : 0.0f;
        float b = std::isfinite(samples[i1]) ? samples[i1] : 0.0f;
        float s = a + (b - a) * t;
        // Clamped before scaling, since a sample beyond 1 would not fit in 16 bits.
        auto v = static_cast<int16_t>(std::lround(Clamp(s, -1.0f, 1.0f) * 32767.0f));
        for (int c = 0; c < channels; ++c) out[j * std::size_t(channels) + std::size_t(c)] = v;
    }
}

void MixerAudioOutput::Say(const std::string& line) {
    if (warned_) return;
    warned_ = true;
    if (log_) log_->Warning(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

// Close on each failure path also sets off_ and empties the waiting list, so requests do not pile
// up for a device that will not come.
bool MixerAudioOutput::Open(int sampleRate) {
    if (open_) return true;
    if (ObviouslyNoAudio() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Close();
        Say("no audio device; running silently");
        return false;
    }
    // Set before the mixer is opened, so that Close shuts the subsystem down again if opening
    // fails.
    audioInit_ = true;
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Close();
        Say("no audio device; running silently");
        return false;
    }
    int freq = 0, ch = 0;
    Uint16 format = 0;
    // The device may differ from what was asked for, and Convert has to match its real rate and
    // channel count.
    Mix_QuerySpec(&freq, &format, &ch);
    // We only ever write signed 16-bit; SDL_mixer converts nothing for raw chunks.
    if (format != AUDIO_S16SYS || freq <= 0 || ch <= 0) {
        // open_ is still false here, so Close would leave the mixer open.
        Mix_CloseAudio();
        Close();
        Say("no audio device; running silently");
        return false;
    }
    rate_ = freq;
    channels_ = ch;
    open_ = true;
    off_ = false;
    channelState_.assign(std::size_t(Mix_AllocateChannels(kStartChannels)), ChannelState{});
    // Brings in a master volume or mute set before the device was open.
    for (int i = 0; i < channelCount(); ++i) ApplyVolume(i);
    if (baker_)
        for (const Waiting& w : waiting_) baker_->Hurry(w.clip);
    return true;
}

void MixerAudioOutput::Close() {
    off_ = true;
    waiting_.clear();
    if (open_) {
        // Playback stops before the chunks and the samples behind them are released.
        Mix_HaltChannel(-1);
        for (auto& [_, c] : clips_) Mix_FreeChunk(c.chunk);
        clips_.clear();
        channelState_.clear();
        Mix_CloseAudio();
        open_ = false;
    }
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInit_ = false;
}

// The cache is keyed by raw address, which a later clip can reuse; the weak owner tells whether
// the entry still belongs to a living clip.
Mix_Chunk* MixerAudioOutput::ChunkFor(const AudioClipPtr& clip) {
    auto it = clips_.find(clip.get());
    if (it != clips_.end()) {
        if (!it->second.owner.expired()) return it->second.chunk;
        // The old clip died and a new one took its address.
        for (int i = 0; i < channelCount(); ++i)
            if (Mix_GetChunk(i) == it->second.chunk) Mix_HaltChannel(i);
        Mix_FreeChunk(it->second.chunk);
        clips_.erase(it);
    }
    if (clips_.size() > kPruneAbove) PruneClips();
    Cached& c = clips_[clip.get()];
    c.owner = clip;
    Convert(*clip, rate_, channels_, c.pcm);
    // The chunk points into c.pcm without copying it, so that vector must not change while the
    // entry exists.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), Uint32(c.pcm.size() * sizeof(int16_t)));
    if (!c.chunk) {
        clips_.erase(clip.get());
        return nullptr;
    }
    return c.chunk;
}

// Removes entries whose clip has died and which no channel is playing. Living clips stay, so
// kPruneAbove is where the search starts and not a cap on the cache.
void MixerAudioOutput::PruneClips() {
    for (auto it = clips_.begin(); it != clips_.end();) {
        bool inUse = false;
        if (it->second.owner.expired())
            for (int i = 0; i < channelCount() && !inUse; ++i)
                inUse = Mix_Playing(i) && Mix_GetChunk(i) == it->second.chunk;
        if (it->second.owner.expired() && !inUse) {
            Mix_FreeChunk(it->second.chunk);
            it = clips_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns an idle channel, or the first new one after growing the pool, or -1 when none can be
// had.
int MixerAudioOutput::FreeChannel() {
    for (int i = 0; i < channelCount(); ++i)
        if (!Mix_Playing(i)) return i;
    int n = channelCount();
    if (n >= kMaxChannels) return -1;  // everything is busy: drop the sound rather than cut one off
    int got = Mix_AllocateChannels(std::min(n * 2, kMaxChannels));
    channelState_.resize(std::size_t(got));
    for (int i = n; i < got; ++i) ApplyVolume(i);
    return got > n ? n : -1;
}

// Skips one-shots, so replacing, stopping or changing a voice's main sound leaves them alone. The
// entry outlives a sound that ends by itself, which is why IsVoicePlaying also asks the mixer.
int MixerAudioOutput::ChannelOf(uint64_t voice) const {
    for (int i = 0; i < channelCount(); ++i) {
        const ChannelState& s = channelState_[std::size_t(i)];
        if (s.voice == voice && !s.oneShot) return i;
    }
    return -1;
}

// Voice volume 0.5 under master 0.5 gives 0.25, or 32 of the mixer's 128.
void MixerAudioOutput::ApplyVolume(int channel) {
    const ChannelState& s = channelState_[std::size_t(channel)];
    float v = muted_ ? 0.0f : Clamp01(s.volume) * master_;
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

bool MixerAudioOutput::Wait(uint64_t voice, const AudioClipPtr& clip, float volume, bool loop, bool oneShot) {
    if (open_ && (!baker_ || clip->ready())) return false;
    waiting_.push_back({voice, clip, volume, loop, oneShot, SDL_GetTicks64()});
    // Before Open the baker is left to the frames; the clip is hurried when the device opens.
    if (open_) baker_->Hurry(clip);
    return true;
}

// Keeps at most one main sound waiting for each voice; its waiting one-shots stay.
void MixerAudioOutput::Forget(uint64_t voice) {
    std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice && !w.oneShot; });
}

void MixerAudioOutput::Update() {
    if (!open_ || waiting_.empty()) return;
    const uint64_t now = SDL_GetTicks64();
    // Taken out first: starting a sound may not touch the list being walked.
    std::vector<Waiting> due;
    // True takes a request off the list, either into due or, for a one-shot that waited too long,
    // for good. Main sounds wait without limit.
    std::erase_if(waiting_, [&](Waiting& w) {
        // Without a baker nothing else makes the clip: it is made here.
        if (baker_ && !w.clip->ready()) return w.oneShot && now - w.askedMs > kOneShotPatienceMs;
        due.push_back(std::move(w));
        return true;
    });
    for (const Waiting& w : due) {
        if (w.oneShot) {
            // Checked again because a clip can become ready too late: a one-shot asked for 700 ms
            // ago is dropped, while a main sound of that age still starts.
            if (now - w.askedMs <= kOneShotPatienceMs) StartOneShot(w.voice, w.clip, w.volume);
        } else {
            Start(w.voice, w.clip, w.volume, w.loop);
        }
    }
}

void MixerAudioOutput::Play(uint64_t voice, const std::string&, const AudioClipPtr& clip, float volume, bool loop) {
    if (off_ || !clip) return;
    // Otherwise an older request still waiting could start later and replace this one.
    Forget(voice);
    if (Wait(voice, clip, volume, loop, false)) {
        // The voice's old sound ends now, as it would for a clip that was ready.
        if (int ch = ChannelOf(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            channelState_[std::size_t(ch)].voice = 0;
        }
        return;
    }
    Start(voice, clip, volume, loop);
}

void MixerAudioOutput::Start(uint64_t voice, const AudioClipPtr& clip, float volume, bool loop) {
    if (clip->samples().empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int ch = ChannelOf(voice);
    // Reusing the voice's own channel keeps it to one main sound.
    if (ch >= 0) Mix_HaltChannel(ch);
    else ch = FreeChannel();
    if (ch < 0) return;
    channelState_[std::size_t(ch)] = {voice, false, volume};
    // Set before playing, so the sound does not begin at the volume of the channel's previous
    // user.
    ApplyVolume(ch);
    Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
}

void MixerAudioOutput::PlayOneShot(uint64_t voice, const std::string&, const AudioClipPtr& clip, float volume) {
    if (off_ || !clip || Wait(voice, clip, volume, false, true)) return;
    StartOneShot(voice, clip, volume);
}

// Takes a fresh channel each time, so one-shots overlap each other and the voice's main sound.
void MixerAudioOutput::StartOneShot(uint64_t voice, const AudioClipPtr& clip, float volume) {
    if (clip->samples().empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int ch = FreeChannel();
    if (ch < 0) return;
    channelState_[std::size_t(ch)] = {voice, true, volume};
    ApplyVolume(ch);
    Mix_PlayChannel(ch, chunk, 0);
}

void MixerAudioOutput::Stop(uint64_t voice) {
    Forget(voice);
    if (!open_) return;
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelState_[std::size_t(ch)].voice = 0;
}

void MixerAudioOutput::SetVolume(uint64_t voice, float volume) {
    // A waiting sound takes the new volume too and starts with it.
    for (Waiting& w : waiting_)
        if (w.voice == voice && !w.oneShot) w.volume = volume;
    if (!open_) return;
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    channelState_[std::size_t(ch)].volume = volume;
    ApplyVolume(ch);
}

// A volume that is not finite becomes 1. Muting leaves master_ as it is, so unmuting restores the
// level.
void MixerAudioOutput::SetMaster(float volume, bool muted) {
    master_ = std::isfinite(volume) ? Clamp01(volume) : 1.0f;
    muted_ = muted;
    if (!open_) return;
    for (int i = 0; i < channelCount(); ++i) ApplyVolume(i);
}

bool MixerAudioOutput::IsVoicePlaying(uint64_t voice) const {
    for (const Waiting& w : waiting_)
        if (w.voice == voice && !w.oneShot) return true;
    if (!open_) return false;
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace wumple::platform
