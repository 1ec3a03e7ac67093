/*
 * Checks the synthesized sounds from finished clips down to single notes. A SoundBank turns a name
 * into an AudioClip whose samples are measured for level, length and a smooth loop point, while
 * the Synth and StepSequencer tests render notes straight into a buffer and count zero crossings
 * or add up energy. Clips are made when their samples are first needed, so the last test has a
 * ClipBaker make them in the background and compares each one with a clip made on the test's own
 * thread. Recipes must be deterministic for that comparison to hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/sound/SoundBank.h"
#include "content/sound/Synth.h"
#include "platform/audio/ClipBaker.h"

using namespace wumple::content;
using namespace wumple::platform;

namespace {

// Every name the game asks the bank for.
const std::vector<std::string> kGameSounds = {
    "PickEgg", "DoorOpenAudio", "ClosedDoor", "Kran", "SaucepanAudio", "CerealAudio", "PlatesAudio", "LampShelkAudio",
    "HelloFlowerAudio", "KupanieAudio", "ToiletAudio", "VantuzAudio", "KakaAudio", "JumpFishAudio", "CircleFishAudio",
    "Paint", "kassa", "cancel", "salutAudio", "triumfAudio", "AgeStageMagic", "Tableware1", "Tableware2", "Tableware3",
    "Mouse1", "Mouse2", "Mouse3", "EatAudio", "CryAudioClip", "pigNo", "Oh", "hru_hru_hru", "sickAudio", "OneClickPick",
    "Happy1", "Happy2", "Happy3", "pigGoodTouchAge3", "pigGoodTouchAge5", "pigGoodTouchAge67", "pigTouchDance",
    "pigTouchDance1", "pigTouchDance2", "pigTouchDance3", "GoodOneClickTouch5", "goodTouchSeatOneClick", "badTouch",
    "badTouchAge5", "badTouchAge3", "otrizhka", "puk", "be", "Mmm", "soundPig8Touch1", "soundPig8Touch2",
    "soundPig8Touch3", "UFOAnimClip", "SleepAudio", "SleepHrap", "LusterBedroom", "TeddyPig", "MechanicalToy",
    "Saucepan", "Cereal", "UFO", "Tv", "Carousel", "Hospital", "FoodsAds", "Pig8", "clickSound", "openMenuSound",
    "doneSound", "foodBreak", "addCoin", "startCoin", "experience", "startExperience", "salut", "applodismenti", "bomb",
    "nextLevel", "nextExpLev", "siren", "Music1", "Music2", "Music3"};

// Only names that are also in kGameSounds get checked, because the test walks that list and looks
// each name up here. A name missing from this set must report that it does not loop.
const std::set<std::string> kLoops = {"CryAudioClip", "SleepAudio", "SleepHrap", "LusterBedroom", "TeddyPig",
                                      "MechanicalToy", "Saucepan", "Cereal", "UFO", "Tv", "Carousel", "Hospital",
                                      "FoodsAds", "Pig8", "Music1", "Music2", "Music3"};

// Starts at 0, so an empty clip has peak 0. A NaN sample never wins the std::max comparison and
// would go unnoticed here, which is why the caller tests for finite samples separately.
float Peak(const AudioClip& c) {
    float m = 0;
    for (float s : c.samples()) m = std::max(m, std::abs(s));
    return m;
}

// The jump across the loop point must be no bigger than the clip's own ordinary steps.
void ExpectSeamless(const AudioClip& c) {
    // Needs a clip of at least two samples: with fewer there are no steps and the percentile
    // lookup would read past the end.
    std::vector<float> steps;
    for (size_t i = 1; i < c.samples().size(); ++i) steps.push_back(std::abs(c.samples()[i] - c.samples()[i - 1]));
    // Puts the 99th percentile step in its place without a full sort; with 1000 steps that is
    // index 990. Using the largest step instead would let one sharp attack inside the clip excuse
    // an equally loud click at the seam.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    float p99 = steps[steps.size() * 99 / 100];
    float seam = std::abs(c.samples().front() - c.samples().back());
    // The extra 0.01 keeps very smooth or quiet clips, whose ordinary steps are close to zero,
    // from failing over an inaudible jump.
    EXPECT_LE(seam, p99 + 0.01f) << c.name << " clicks at its loop point";
}

TEST(SoundBank, EveryGameSoundIsAudibleCleanAndLoopsWhereItShould) {
    SoundBank bank;
    for (const std::string& name : kGameSounds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(bank.Has(name));
        AudioClipPtr c = bank.Get(name);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->name, name);
        // Must come before the loop check, which reads the first and last sample.
        ASSERT_FALSE(c->samples().empty());
        EXPECT_TRUE(std::all_of(c->samples().begin(), c->samples().end(), [](float s) { return std::isfinite(s); }));
        float peak = Peak(*c);
        // Above 0.05 the sound can be heard; at most 1.0 it stays within full scale and does not
        // clip.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_EQ(bank.IsLoop(name), kLoops.count(name) == 1);
        if (kLoops.count(name)) {
            ExpectSeamless(*c);
        }
        if (name == "EatAudio") {
            EXPECT_NEAR(c->length(), 3.0f, 0.3f);
        }
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test for Music1 to Music3.
        if (name.rfind("Music", 0) == 0) {
            EXPECT_GE(c->length(), 15.0f);
            EXPECT_LE(c->length(), 30.0f);
        }
    }
    // Holds only while kGameSounds has no duplicates and each name adds exactly one cache entry; a
    // name listed twice would make the list longer than the cache.
    EXPECT_EQ(bank.cachedCount(), kGameSounds.size());
}

TEST(SoundBank, UnknownNamesGetTheBlipAndKnownOnesAreCachedAndDeterministic) {
    // Two separate banks, so that equal samples prove the recipe repeats itself and do not just
    // come from one shared cache.
    SoundBank bank, other;
    EXPECT_FALSE(bank.Has("NoSuchSound"));
    AudioClipPtr blip = bank.Get("NoSuchSound");
    ASSERT_TRUE(blip);
    EXPECT_EQ(blip, bank.Blip());
    EXPECT_GT(Peak(*blip), 0.05f);
    EXPECT_LT(blip->length(), 0.5f);

    // Compares pointers: the second request must return the very same clip. The next check
    // compares sample values across banks instead.
    EXPECT_EQ(bank.Get("hru_hru_hru"), bank.Get("hru_hru_hru"));
    EXPECT_EQ(bank.Get("applodismenti")->samples(), other.Get("applodismenti")->samples());
    // Each recipe has a sound of its own.
    EXPECT_NE(bank.Get("Happy1")->samples(), bank.Get("Happy2")->samples());
}

TEST(Synth, NoteNamesAndPitch) {
    // Twelve numbers per octave with C-1 at 0: F#3 is 12 * 4 + 6 = 54 and Bb5 is 12 * 6 + 10 = 82.
    EXPECT_EQ(Synth::NoteNumber("C4"), 60);
    EXPECT_EQ(Synth::NoteNumber("A4"), 69);
    EXPECT_EQ(Synth::NoteNumber("F#3"), 54);
    EXPECT_EQ(Synth::NoteNumber("Bb5"), 82);
    EXPECT_EQ(Synth::NoteNumber("C-1"), 0);
    // The failure value is -1 because 0 is a real note, C-1.
    for (const char* bad : {"", "H4", "C", "C#", "4", "Cx4"}) EXPECT_EQ(Synth::NoteNumber(bad), -1) << bad;
    EXPECT_FLOAT_EQ(Synth::MidiToHz(69), 440.0f);
    EXPECT_NEAR(Synth::MidiToHz(81), 880.0f, 1e-3f);

    // A held sine crosses zero twice per cycle.
    Synth s(22050);
    Note n;
    n.freq = 440;
    n.duration = 1.0f;
    n.env = {0, 0, 1, 0.001f};
    s.Play(n);
    int crossings = 0;
    auto& b = s.samples();
    // Counts sign changes over one second: 440 cycles with two crossings each give 880. The
    // tolerance of 4 covers the ends of the note.
    for (size_t i = 1; i < 22050; ++i) crossings += (b[i - 1] < 0) != (b[i] < 0);
    EXPECT_NEAR(crossings, 880, 4);
}

TEST(Synth, LowPassTamesHighTonesAndLoopsCloseTheirSeam) {
    auto rms = [](const std::vector<float>& v) {
        double a = 0;
        for (float s : v) a += double(s) * s;
        return std::sqrt(a / double(v.size()));
    };
    // 200 Hz lies well under the 800 Hz cutoff and must pass, while 5000 Hz is more than two
    // octaves above it and must almost vanish.
    for (float freq : {200.0f, 5000.0f}) {
        Synth s(22050);
        Note n;
        n.freq = freq;
        n.duration = 0.5f;
        n.env = {0, 0, 1, 0.001f};
        n.filter = Filter::LowPass;
        n.cutoff = 800;
        s.Play(n);
        if (freq < 1000) {
            EXPECT_GT(rms(s.samples()), 0.3);
        } else {
            EXPECT_LT(rms(s.samples()), 0.05);
        }
    }
    Synth s(22050);
    Note n;
    n.freq = 333;
    // Longer than the one-second loop cut from it below, so there is sound beyond the loop's end.
    // The steepest step of a unit sine at this pitch is 2 * pi * 333 / 22050, about 0.095, just
    // under the 0.1 allowed at the seam.
    n.duration = 1.3f;
    n.env = {0, 0, 1, 0};
    s.Play(n);
    s.MakeLoop(1.0f, 0.05f);
    ASSERT_EQ(s.samples().size(), 22050u);
    // The last sample runs straight on into the first, as the sine itself would.
    EXPECT_LT(std::abs(s.samples().front() - s.samples().back()), 0.1f);
}

TEST(StepSequencer, StepsHoldsAndRests) {
    StepSequencer seq(120, 2);  // a step is a quarter second
    Note inst;
    inst.env = {0, 0, 1, 0.001f};
    // Five steps: a note, its hold, a rest, a chord and x. The bar line takes no time, so the
    // length is 5 * 0.25 = 1.25 s.
    seq.AddTrack(inst, "A4 - | . C5+E5 x");
    EXPECT_EQ(seq.steps(), 5);
    EXPECT_FLOAT_EQ(seq.length(), 1.25f);
    Synth s(22050);
    seq.Render(s);
    auto& b = s.samples();
    auto energy = [&](float from, float to) {
        double e = 0;
        for (size_t i = size_t(from * 22050); i < size_t(to * 22050); ++i) e += std::abs(b[i]);
        return e;
    };
    // Each window lies 0.05 s inside its step, away from the note edges. It spans about 3300
    // samples, so a sum of 100 means an average level of only 0.03.
    EXPECT_GT(energy(0.3f, 0.45f), 100) << "held note rings through its second step";
    EXPECT_LT(energy(0.55f, 0.7f), 1) << "rest is silent";
    EXPECT_GT(energy(0.8f, 0.95f), 100);
}

}  // namespace

// Clips are handed out unmade and made once, whoever asks first: the baker's threads, a voice
// hurrying one of them, or the game thread itself.
TEST(SoundBankPreload, BakingInTheBackgroundMakesTheSameSoundsAsOneByOne) {
    wumple::content::SoundBank parallel, serial;
    // Registers every clip in the cache without making any of them.
    const std::vector<AudioClipPtr> all = parallel.All();
    EXPECT_EQ(parallel.cachedCount(), wumple::content::SoundBank::Names().size());
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const AudioClipPtr& c) { return c->ready(); }));
    {
        ClipBaker baker(4);
        baker.Add(all);
        // Music1 is moved forward while Music2 is demanded on this thread, so the baker and a
        // direct request can meet on the same clips.
        baker.Hurry(parallel.Get("Music1"));
        EXPECT_FALSE(parallel.Get("Music2")->samples().empty());  // made here or by the baker, once
        baker.WaitIdle();
    }
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](const AudioClipPtr& c) { return c->ready(); }));
    for (const std::string& name : wumple::content::SoundBank::Names()) {
        auto a = parallel.Get(name);
        auto b = serial.Get(name);
        // Comparing sizes first makes a length mismatch report both numbers, where the sample
        // comparison below would only say false.
        ASSERT_EQ(a->samples().size(), b->samples().size()) << name;
        EXPECT_TRUE(a->samples() == b->samples()) << name;
    }
}
