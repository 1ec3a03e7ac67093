/*
 * Plays an AudioSource into an output that records requests instead of sounding, then checks the
 * records and the source's own playing state. The fixture gives the output the engine's time and
 * installs it before the scene is built, so records carry engine time in steps of 1/8 s.
 * TakeRecords hands over the list and empties it, so what a test reads is what happened since the
 * previous take.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/RecordingAudioOutput.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

using Kind = SoundRecord::Kind;

// Silence at 8 samples per second: 0.5 s gives 4 samples. A fraction of a sample is cut off.
AudioClipPtr MakeClip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(name, 8, std::vector<float>(std::size_t(seconds * 8), 0.0f));
}

struct AudioSourceTest : ::testing::Test {
    // Members are destroyed in reverse order of declaration, so this has to stay above the engine.
    RecordingAudioOutput out;  // outlives the engine, whose teardown stops the sources
    TestEngine t;
    AudioSource* src = nullptr;
    AudioClipPtr oink = MakeClip("oink", 0.5f);

    void SetUp() override {
        t.dt = 0.125;
        out.SetTime(&t.engine.time());
        t.services.audio = &out;
        t.Build([&](Scene& s) {
            GameObject* pet = s.CreateObject("Pet");
            src = s.CreateObject("Voice", pet)->AddComponent<AudioSource>();
            src->clip = oink;
        });
    }
};

TEST_F(AudioSourceTest, PlaysOneShotsAndStopsAreRecordedWithTimeSourceAndClip) {
    t.Frames(2);
    src->Play();
    src->PlayOneShot(MakeClip("squeak", 1.0f), 0.5f);
    src->Stop();
    src->Stop();  // nothing left to stop

    auto rec = out.TakeRecords();
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[0].kind, Kind::Play);
    EXPECT_EQ(rec[0].source, "Pet/Voice");
    EXPECT_EQ(rec[0].clip, "oink");
    EXPECT_DOUBLE_EQ(rec[0].time, 0.25);
    EXPECT_EQ(rec[1].kind, Kind::OneShot);
    EXPECT_EQ(rec[1].clip, "squeak");
    EXPECT_FLOAT_EQ(rec[1].volume, 0.5f);
    EXPECT_EQ(rec[2].kind, Kind::Stop);
    // The stop names the source's own clip, not the one-shot that was started after it.
    EXPECT_EQ(rec[2].clip, "oink");
    EXPECT_EQ(rec[0].ToString(), "0.250 play Pet/Voice oink vol=1");
    EXPECT_TRUE(out.TakeRecords().empty());  // taken
    // The total keeps counting across takes, while the list starts again from empty.
    EXPECT_EQ(out.totalCount(), 3u);

    // Muted sources play silently; a looping voice stops when its object is switched off.
    src->loop = true;
    // Muting shows up as volume 0 in the record; the play request itself still goes out.
    src->SetMute(true);
    src->Play();
    src->gameObject()->SetActive(false);
    rec = out.TakeRecords();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].volume, 0.0f);
    EXPECT_TRUE(rec[0].loop);
    EXPECT_EQ(rec[1].kind, Kind::Stop);
    EXPECT_FALSE(src->isPlaying());
    src->Play();  // an inactive source stays quiet
    src->PlayOneShot(oink);
    EXPECT_TRUE(out.TakeRecords().empty());
}

TEST_F(AudioSourceTest, IsPlayingLastsTheClipInRealTimeOrUntilStopWhenLooping) {
    t.engine.time().timeScale = 0;  // the game is paused; sound still runs out
    src->Play();
    // Three frames are 0.375 s of the 0.5 s clip; the fourth reaches 0.5 s exactly, which already
    // counts as over.
    t.Frames(3);
    EXPECT_TRUE(src->isPlaying());
    t.Frames(1);
    EXPECT_FALSE(src->isPlaying());
    // Drops the record of the play, so that the check below sees only what Stop() sends.
    out.TakeRecords();
    src->Stop();  // already over: no stop goes out
    EXPECT_TRUE(out.TakeRecords().empty());

    src->loop = true;
    src->Play();
    // 5 s, ten times the clip's length.
    t.Frames(40);
    EXPECT_TRUE(src->isPlaying());
    src->SetVolume(0.3f);
    EXPECT_FLOAT_EQ(out.VoiceVolume(src->voice()), 0.3f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, InstantiatedCopyHasItsOwnVoice) {
    src->loop = true;
    // The clip pointer and the loop flag are carried over, but the voice must differ, or stopping
    // the copy would silence the original.
    AudioSource* copy = t.scene().Instantiate(*src->gameObject())->GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->voice(), src->voice());
    EXPECT_EQ(copy->clip, src->clip);
    EXPECT_TRUE(copy->loop);

    src->Play();
    copy->Play();
    copy->Stop();
    EXPECT_TRUE(src->isPlaying());
    // The output reports a negative volume for a voice that is not sounding, so 0 still means a
    // playing one.
    EXPECT_GE(out.VoiceVolume(src->voice()), 0.0f);  // the original still sounds
    EXPECT_LT(out.VoiceVolume(copy->voice()), 0.0f);
    auto rec = out.TakeRecords();
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[2].kind, Kind::Stop);
    EXPECT_EQ(rec[2].voice, copy->voice());
}

TEST(AudioSourceStandalone, PlayOnAwakeAndNoOutput) {
    TestEngine t;  // no audio output at all
    AudioSource* src = nullptr;
    t.Build([&](Scene& s) {
        src = s.CreateObject("TV")->AddComponent<AudioSource>();
        src->clip = MakeClip("hum", 1.0f);
        src->loop = true;
        src->playOnAwake = true;
    });
    EXPECT_TRUE(src->isPlaying());  // state kept though nothing sounds
    // With no output installed, one-shots and stops must still be accepted without a crash.
    src->PlayOneShot(src->clip);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
