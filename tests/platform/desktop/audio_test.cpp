/*
 * Checks MixerAudioOutput from sample conversion up to whole voices, with SDL's dummy driver in
 * place of a real device. Convert is tested alone on hand-made samples; the other tests open an
 * output, play clips under numeric voice ids and ask IsVoicePlaying what became of them.
 * SDL_AUDIODRIVER belongs to the whole process, so it is set before Open in each test that opens
 * an output.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <future>

#include "platform/audio/ClipBaker.h"
#include "platform/backend/desktop/MixerAudioOutput.h"
#include "platform/runtime/Log.h"

namespace wumple::platform::testing {
namespace {

// The sine moves 0.06 radians per sample, so its pitch follows the rate. The length is cut to
// whole samples: 22050 at 0.5 s gives 11025.
AudioClipPtr Tone(int rate, float seconds) {
    std::vector<float> samples(std::size_t(float(rate) * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(float(i) * 0.06f);
    return std::make_shared<AudioClip>("tone", rate, std::move(samples));
}

TEST(MixerConvert, ResamplesClampsAndFillsChannels) {
    AudioClip clip("steps", 22050, std::vector<float>{0.0f, 1.0f, 2.0f, -2.0f, NAN});
    std::vector<int16_t> out;
    MixerAudioOutput::Convert(clip, 44100, 1, out);
    // Five samples at half the output rate become ten. out[1] lies between the first two: 0.5 *
    // 32767 = 16383.5, rounded to 16384.
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 16384);  // halfway between 0 and 1
    EXPECT_EQ(out[2], 32767);
    EXPECT_EQ(out[4], 32767);  // 2.0 clamps
    EXPECT_EQ(out[6], -32767);
    EXPECT_EQ(out[8], 0);      // not a number plays as silence

    // The same data now matches the output rate, so five frames stay five, each written as a left
    // and right pair; out[2] is the left half of frame 1.
    clip.sampleRate = 44100;
    MixerAudioOutput::Convert(clip, 44100, 2, out);
    ASSERT_EQ(out.size(), 10u);
    for (std::size_t i = 0; i < out.size(); i += 2) EXPECT_EQ(out[i], out[i + 1]);
    EXPECT_EQ(out[2], 32767);

    const AudioClip flat("flat", 48000, std::vector<float>(4800, 0.25f));
    MixerAudioOutput::Convert(flat, 44100, 2, out);
    EXPECT_EQ(out.size(), 2u * 4410u);
}

TEST(MixerAudio, VoicesPlayLoopStopAndGrowChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioOutput audio;
    if (!audio.Open()) GTEST_SKIP() << "SDL_mixer would not open the dummy device";
    auto loop = Tone(22050, 0.5f);
    auto blip = Tone(44100, 0.05f);
    audio.Play(1, "Pet", loop, 0.8f, true);
    audio.PlayOneShot(1, "Pet", blip, 1.0f);
    EXPECT_TRUE(audio.IsVoicePlaying(1));
    audio.SetVolume(1, 0.3f);
    audio.SetMaster(0.5f, true);
    audio.Play(1, "Pet", loop, 0.8f, true);  // restarts on the same channel
    EXPECT_TRUE(audio.IsVoicePlaying(1));
    audio.Stop(1);
    EXPECT_FALSE(audio.IsVoicePlaying(1));

    // More looping voices than the mixer starts with.
    for (uint64_t v = 10; v < 50; ++v) audio.Play(v, "Crowd", loop, 1.0f, true);
    EXPECT_GE(audio.channelCount(), 40);
    for (uint64_t v = 10; v < 50; ++v) EXPECT_TRUE(audio.IsVoicePlaying(v)) << v;
    audio.Stop(25);
    EXPECT_FALSE(audio.IsVoicePlaying(25));
    EXPECT_TRUE(audio.IsVoicePlaying(26));
    audio.Close();
    EXPECT_FALSE(audio.IsVoicePlaying(26));
}

// A clip not made yet never stalls the frame that plays it: the voice waits, its clip is hurried
// through the baker, and it starts at the first Update after the clip is ready. A voice stopped
// while it waits stays silent.
TEST(MixerAudio, AVoiceWaitsForItsClipWithoutStallingTheFrame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ClipBaker baker(1);
    MixerAudioOutput audio;
    ASSERT_TRUE(audio.Open());
    audio.SetBaker(&baker);
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    // Both clips wait on one gate, which this thread opens only further down. Were a clip made
    // inside Play or Update, the wait would never end and the test would hang.
    auto slow = [gate] {
        gate.wait();
        return std::vector<float>(4410, 0.2f);
    };
    auto music = std::make_shared<AudioClip>("music", 44100, slow);
    auto door = std::make_shared<AudioClip>("door", 44100, slow);
    audio.Play(1, "Radio", music, 1.0f, true);
    audio.Play(2, "Door", door, 1.0f, false);
    audio.Stop(2);
    EXPECT_TRUE(audio.IsVoicePlaying(1));
    EXPECT_FALSE(audio.IsVoicePlaying(2));
    audio.Update();
    EXPECT_EQ(audio.waitingCount(), 1u);
    // The gate must open before WaitIdle, or the baker would be waited on while its clip cannot
    // finish.
    go.set_value();
    baker.WaitIdle();
    audio.Update();
    EXPECT_EQ(audio.waitingCount(), 0u);
    EXPECT_TRUE(audio.IsVoicePlaying(1));
    EXPECT_FALSE(audio.IsVoicePlaying(2));
    audio.Close();
}

TEST(MixerAudio, WithoutADeviceItRunsSilentlyAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log log;
    LogCapture lines;
    log.SetSink(lines.sink());
    MixerAudioOutput audio(&log);
    EXPECT_FALSE(audio.Open());
    EXPECT_FALSE(audio.Open());
    audio.Play(1, "Pet", Tone(44100, 0.1f), 1.0f, false);
    audio.PlayOneShot(2, "Pet", Tone(44100, 0.1f), 1.0f);
    audio.Stop(1);
    EXPECT_FALSE(audio.IsVoicePlaying(1));
    EXPECT_EQ(lines.lines, std::vector<std::string>{"no audio device; running silently"});
    // The variable outlives this test, so the dummy driver is put back for tests that run later in
    // the same process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace wumple::platform::testing
