/*
 * Checks the clip lists, the timed sources and the radio through the log of sounds started and
 * stopped, and then the loading of clips from a bank. The fixture builds one scene with a sound
 * bank and a radio, whose music starts in the first frame; SetUp empties the log afterwards, so
 * each test begins with the music on and nothing recorded. Sounds() empties the log on each call.
 * The loading test works on plain objects outside the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/sound/SoundBank.h"
#include "game/GameFixture.h"
#include "pet/BackGroundSound.h"
#include "pet/Bedroom.h"
#include "pet/GameSound.h"
#include "pet/UI_Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"

using namespace wumple;
using namespace wumple::platform;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

struct SoundTest : wumple::testing::GameFixture {
    GameSound* sound = nullptr;
    BackGroundSound* music = nullptr;
    Bedroom* bedroom = nullptr;
    GameObject* bathroom = nullptr;
    GameObject* notes = nullptr;

    void SetUp() override {
        t.Build([&](Scene& s) {
            sound = s.CreateObject("Sounds")->AddComponent<GameSound>();
            sound->AudioSource = sound->gameObject()->AddComponent<AudioSource>();
            sound->SaucepanAudioSource = s.CreateObject("Saucepan", sound->gameObject())->AddComponent<AudioSource>();
            // Both timed sources get clips of ten seconds, far longer than the times the test asks
            // for, so a stop in the log comes from the timer and not from the end of the clip.
            sound->SaucepanAudioSource->clip = Clip("boil", 10);
            sound->UFOAudioSource = s.CreateObject("UFO", sound->gameObject())->AddComponent<AudioSource>();
            sound->UFOAudioSource->clip = Clip("ufo", 10);
            for (const char* n : {"plate0", "plate1", "plate2"}) sound->TablewareAudio.push_back(Clip(n));
            for (const char* n : {"mouse0", "mouse1", "mouse2"}) sound->MouseAudio.push_back(Clip(n));

            bedroom = s.CreateObject("Bedroom")->AddComponent<Bedroom>();
            bathroom = s.CreateObject("Bathroom");
            bathroom->SetActive(false);
            GameObject* radio = s.CreateObject("Radio");
            music = radio->AddComponent<BackGroundSound>();
            music->audioSource = radio->AddComponent<AudioSource>();
            // The radio starts on the clip that is also first in its list, so the first
            // ChangeMusic leads to track1.
            music->audioSource->clip = Clip("track0", 60);
            music->audioSource->loop = true;
            music->audioSource->playOnAwake = true;
            for (const char* n : {"track0", "track1", "track2"}) music->AudioClips.push_back(Clip(n, 60));
            // The notes hang under the hidden bathroom, but the tests read activeSelf, which is
            // the object's own flag and does not change when its parent is hidden.
            notes = s.CreateObject("Notes", bathroom);
            music->notesObj = notes;
            music->notesParticle = notes->AddComponent<ParticleEffect>();
            music->bathroomRoom = bathroom;
            music->bedroom = bedroom;
        });
        t.Frames(1);
        Sounds();
    }
};

TEST_F(SoundTest, ListsPlayInOrderAndTheFirstClipTwiceAtEachWrap) {
    // The fourth tap runs past the end of the three clips and plays clip 0 as it wraps. The fifth
    // then plays index 0 in the normal way, which is why 0 comes twice. Eight taps end on the
    // second wrap.
    const char* expected[] = {"0", "1", "2", "0", "0", "1", "2", "0"};
    std::vector<std::string> plates, mice;
    for (const char* n : expected) {
        plates.push_back(std::string("shot plate") + n);
        mice.push_back(std::string("shot mouse") + n);
    }
    for (int tap = 0; tap < 8; ++tap) sound->Tableware();
    EXPECT_THAT(Sounds(), ElementsAreArray(plates));
    EXPECT_EQ(sound->CurrTablewareSound, sound->TablewareAudio[0]);
    for (int tap = 0; tap < 8; ++tap) sound->MousesAudioPlay();
    EXPECT_THAT(Sounds(), ElementsAreArray(mice));
    EXPECT_EQ(sound->a, 0);  // the last tap was a wrap
}

TEST_F(SoundTest, RadioStepsThroughTracksAndASilentSlot) {
    bathroom->SetActive(true);
    // The cycle has four places: three tracks and one where the radio is off. Seven steps from
    // track0 go round almost twice and end on the silent place.
    const char* expected[] = {"track1", "track2", "silence", "track0", "track1", "track2", "silence"};
    for (const char* want : expected) {
        SCOPED_TRACE(want);
        music->ChangeMusic();
        t.Frames(1);
        const auto heard = Sounds();
        const bool silence = std::string(want) == "silence";
        EXPECT_EQ(music->isPlaySound, !silence);
        EXPECT_EQ(music->audioSource->isPlaying(), !silence);
        EXPECT_EQ(notes->activeSelf(), !silence);
        if (!silence) {
            ASSERT_FALSE(heard.empty());
            // Changing tracks may log more than the new start, so only the last entry is compared.
            EXPECT_EQ(heard.back(), std::string("play ") + want);
        }
    }
    // Notes only float in the bathroom.
    music->ChangeMusic();
    bathroom->SetActive(false);
    t.Frames(1);
    EXPECT_FALSE(notes->activeSelf());
}

TEST_F(SoundTest, MusicIsSilentWhileThePetSleeps) {
    // Sleep must stop and restart the music in the same way whatever playOnAwake says. Three
    // frames on each side must log one change, not one per frame. The second pass needs the first
    // to have left the music playing.
    for (bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake);
        music->audioSource->playOnAwake = playOnAwake;
        EXPECT_TRUE(music->audioSource->isPlaying());
        bedroom->IsSleep = true;
        t.Frames(3);
        EXPECT_THAT(Sounds(), ElementsAre("stop track0"));
        EXPECT_FALSE(music->audioSource->isPlaying());
        bedroom->IsSleep = false;
        t.Frames(3);
        EXPECT_THAT(Sounds(), ElementsAre("play track0"));
    }
}

TEST_F(SoundTest, TimedSourcesStopOnTime) {
    // Here the field serves as the time the sound lasts. Both sources start together, so the boil
    // ends at 0.5 s and the UFO a second later, at 1.5 s.
    sound->UFOAnimClip = 1.5f;
    sound->UFO();
    sound->SaucepanStart(0.5f);
    EXPECT_FLOAT_EQ(sound->UFOAudioSource->volume, 0.4f);
    EXPECT_THAT(Sounds(), ElementsAre("play ufo", "play boil"));
    Seconds(0.5);
    EXPECT_THAT(Sounds(), ElementsAre("stop boil"));
    Seconds(1.0);
    EXPECT_THAT(Sounds(), ElementsAre("stop ufo"));
}

TEST_F(SoundTest, BanksLoadEveryClipUnderItsOwnName) {
    content::SoundBank bank(8000);
    GameSound game;
    game.LoadClips(bank);
    // Each row of the table ties a member to a clip name. Comparing the loaded clip's name with
    // the row catches a member filled with another one's clip, and the ASSERT stops before a null
    // clip is read.
    for (const auto& f : GameSound::ClipFields()) {
        ASSERT_TRUE(game.*f.clip) << f.name;
        EXPECT_EQ((game.*f.clip)->name, f.name);
    }
    for (const auto& f : GameSound::ListFields()) {
        const auto& list = game.*f.list;
        EXPECT_EQ(list.size(), 3u) << f.name;
        // Clips in a bank are numbered from 1 and the lists from 0, so list[0] must carry the
        // prefix followed by 1.
        for (std::size_t n = 0; n < list.size(); ++n) EXPECT_EQ(list[n]->name, f.bankPrefix + std::to_string(n + 1));
    }
    // This field holds a length, taken from the clip of the same name, and not the clip itself.
    EXPECT_FLOAT_EQ(game.UFOAnimClip, bank.Get("UFOAnimClip")->length());

    UI_Sounds ui;
    ui.LoadClips(bank);
    for (const auto& f : UI_Sounds::ClipFields()) EXPECT_EQ((ui.*f.clip)->name, f.name);

    BackGroundSound radio;
    radio.LoadClips(bank);
    // Has to stop the test on a wrong size, because index 2 is read next.
    ASSERT_EQ(radio.AudioClips.size(), 3u);
    EXPECT_EQ(radio.AudioClips[2]->name, "Music3");
}

}  // namespace
