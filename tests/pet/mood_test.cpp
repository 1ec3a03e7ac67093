/*
 * Checks how MainEmocions turns needs, sleep, eating, stage and the toilet flag into looks and
 * sounds. The tests write these inputs straight into the fixture's components, step frames, and
 * compare the flags, the current stage's animator and skin, the tears and the sound log. Sounds()
 * hands over the log and empties it, so each call covers what happened since the one before, and a
 * bare call throws old entries away. PigNo, AddHappy, Eat and Oh are called directly, as reactions
 * on top of the per-frame looks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pet/MoodFixture.h"

using namespace wumple;
using namespace wumple::platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

struct MoodTest : wumple::testing::MoodFixture {
    // Stage 5 is the one SetUp selects, so this is the skin on show unless a test changes the
    // stage.
    Material& skin() { return *skins[5]; }
    // True only when both sides show, so a false result does not prove that both are hidden.
    bool TearsShown() { return emo->TearsLeft->gameObject()->activeSelf() && emo->TearsRight->gameObject()->activeSelf(); }
    int Heard(const std::vector<std::string>& sounds, const std::string& what) {
        return int(std::count(sounds.begin(), sounds.end(), what));
    }
};

constexpr Color kMarker{0, 0, 1, 1};  // a tint nothing here would choose
constexpr Color kRed = MainEmocions::kCryTint;
constexpr Color kWhite = Color::White();

// Tears and tint follow different rules. Asleep or eating, a pet with hunger 10 stops crying but
// keeps the red tint, and a sick one that eats keeps the sick tint without the sick look. Hunger
// wins over sickness when both are low. At exactly 20 neither the red nor the white is written, so
// the marker tint survives. Toilet 30 already counts as dirty.
TEST_F(MoodTest, LooksFollowTheNeedsWithCryingFirst) {
    const Color sickTint = emo->SickColor();
    struct Case {
        const char* name;
        float hunger, toilet, sick;
        bool asleep, eating;
        bool cry, sickLook;
        Color tint;
        bool dirtySkin;
    };
    const Case cases[] = {
        {"hungry", 10, 100, 100, false, false, true, false, kRed, false},
        {"hunger exactly 20", 20, 100, 100, false, false, false, false, kMarker, false},
        {"fed", 50, 100, 100, false, false, false, false, kWhite, false},
        {"hungry asleep", 10, 100, 100, true, false, false, false, kRed, false},
        {"hungry eating", 10, 100, 100, false, true, false, false, kRed, false},
        {"dirty", 50, 30, 100, false, false, false, false, kWhite, true},
        {"sick", 50, 100, 10, false, false, false, true, sickTint, false},
        {"hungry and sick", 10, 100, 10, false, false, true, false, kRed, false},
        {"sick and eating", 50, 100, 10, false, true, false, false, sickTint, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind, so the order of the table does not matter.
        emo->isSick = emo->a = false;
        // A tint no rule produces shows whether the colour was written at all. The null texture
        // below does the same for the skin: both the clean and the dirty result have to be set
        // anew.
        skin().color = kMarker;
        skin().mainTexture = nullptr;
        wumple->hunger = c.hunger;
        wumple->toilet = c.toilet;
        wumple->sick = c.sick;
        bedroom->IsSleep = c.asleep;
        emo->isEat = c.eating;
        t.Frames(2);
        EXPECT_EQ(emo->isCry, c.cry);
        EXPECT_EQ(anims[5]->GetBool("Cry"), c.cry);
        EXPECT_EQ(TearsShown(), c.cry);
        EXPECT_EQ(emo->isSick, c.sickLook);
        EXPECT_EQ(skin().color, c.tint);
        EXPECT_EQ(skin().mainTexture, c.dirtySkin ? dirty[5] : clean[5]);
        EXPECT_EQ(emo->CurrentAgeStageInt, 5);
        EXPECT_EQ(emo->CurrentAnimator, anims[5]);
        // The positions matter only while tears show. For stage 5 the markers sit at x -0.5 and
        // 0.5, so swapped sides would fail here.
        if (c.cry) {
            EXPECT_EQ(emo->TearsLeft->gameObject()->transform().position(), Position("Pet/Stage5/EyeL"));
            EXPECT_EQ(emo->TearsRight->gameObject()->transform().position(), Position("Pet/Stage5/EyeR"));
            EXPECT_TRUE(emo->TearsLeft->isEmitting());
        }
    }
}

TEST_F(MoodTest, TheEggCriesFromThePetsOwnPlace) {
    // The fixture gives stage 1 no EyeL or EyeR, so the tears have no marker to go to and appear
    // at the pet's own position.
    SetStage(1);
    wumple->hunger = 10;
    t.Frames(2);
    EXPECT_TRUE(emo->isCry);
    EXPECT_EQ(emo->TearsLeft->gameObject()->transform().position(), Position("Pet"));
    EXPECT_FALSE(sound->CryAudioSource->isPlaying());  // the egg's tears make no sound
}

TEST_F(MoodTest, CryingSoundStartsOnceStopsInSleepAndWhenFed) {
    wumple->hunger = 10;
    // Four frames of hunger must log a single start: the sound begins when crying begins and is
    // not started again each frame. Waking up while still hungry counts as a new beginning.
    t.Frames(4);
    EXPECT_THAT(Sounds(), ElementsAre("play cry"));
    EXPECT_TRUE(sound->CryAudioSource->loop);
    bedroom->IsSleep = true;
    t.Frames(2);
    EXPECT_THAT(Sounds(), ElementsAre("stop cry"));
    bedroom->IsSleep = false;
    t.Frames(2);
    EXPECT_THAT(Sounds(), ElementsAre("play cry"));
    wumple->hunger = 50;
    t.Frames(2);
    EXPECT_THAT(Sounds(), ElementsAre("stop cry"));
}

TEST_F(MoodTest, ASickPetCoughsEveryTwoSecondsUntilHungerTakesOver) {
    wumple->sick = 10;
    t.Frames(1);
    Seconds(4.0);
    EXPECT_EQ(Heard(Sounds(), "play cough"), 3);  // at 0, 2 and 4 s
    // Sickness stays at 10, so the cough would go on by itself. Six seconds leave room for about
    // three more, and hearing none shows that crying ends the repetition and does not merely delay
    // it.
    wumple->hunger = 10;
    Seconds(6.0);
    const auto heard = Sounds();
    EXPECT_EQ(Heard(heard, "play cough"), 0);
    EXPECT_THAT(heard, Contains("play cry"));
    EXPECT_FALSE(emo->isSick);
}

// Stage 12 still coughs and cries, while stage 13 does neither, though hunger and sickness stay
// low. Both cases begin with the sound running, so the test covers stopping it as well as not
// starting it.
TEST_F(MoodTest, AtTheLastStageCoughAndCryingEnd) {
    struct Case {
        const char* name;
        float hunger, sick;
        const char* sound;
    };
    const Case cases[] = {{"grew up sick", 50, 10, "play cough"}, {"grew up hungry", 10, 100, "play cry"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStage(12);
        wumple->hunger = c.hunger;
        wumple->sick = c.sick;
        t.Frames(2);
        EXPECT_THAT(Sounds(), Contains(c.sound));

        SetStage(13);
        // Long enough for several coughs at one every two seconds. The log was emptied by the
        // check at stage 12, so anything counted here was started at stage 13.
        Seconds(10.0);
        const auto heard = Sounds();
        EXPECT_EQ(Heard(heard, "play cough"), 0);
        EXPECT_EQ(Heard(heard, "play cry"), 0);
        EXPECT_FALSE(sound->CryAudioSource->isPlaying());
        EXPECT_FALSE(emo->isSick);
        EXPECT_FALSE(emo->a);
        EXPECT_FALSE(emo->audioCryBool);
        // At stage 13 the component works with the animator of stage 8, not with the one at its
        // own index.
        EXPECT_EQ(emo->CurrentAnimator, anims[8]);
        EXPECT_FALSE(TearsShown());
        // Back to a healthy, fed care stage for the next case.
        wumple->hunger = wumple->sick = 100;
        SetStage(5);
        t.Frames(2);
        // Drops what the recovery logged, so the next case finds only its own sounds.
        Sounds();
    }
}

TEST_F(MoodTest, RefusalIsIgnoredWhilePlayingAndForBoxAndEgg) {
    for (int stage : {0, 1}) {
        SetStage(stage);
        t.Frames(1);
        emo->PigNo();
        EXPECT_FALSE(emo->isNo) << stage;
    }
    EXPECT_THAT(Sounds(), IsEmpty());

    SetStage(5);
    t.Frames(1);
    emo->PigNo();
    EXPECT_TRUE(emo->isNo);
    EXPECT_TRUE(anims[5]->GetBool("No"));
    Seconds(0.25);
    // A refusal lasts half a second at most. This call comes at 0.25 s and must neither play the
    // sound again nor restart the time, or isNo would still be set at 0.5 s.
    emo->PigNo();  // still refusing
    Seconds(0.25);
    EXPECT_FALSE(emo->isNo);
    EXPECT_FALSE(anims[5]->GetBool("No"));
    EXPECT_THAT(Sounds(), ElementsAre("shot no"));
    // Once the first refusal is over, a new one is accepted straight away.
    emo->PigNo();
    EXPECT_THAT(Sounds(), ElementsAre("shot no"));
}

TEST_F(MoodTest, AddHappyReactsAtMostOncePerSecondAndNotWhenBlocked) {
    // More than a second goes by first, so the once-per-second limit cannot affect the first call.
    // The second call in the same frame is then the one that is dropped.
    Seconds(1.25);
    emo->AddHappy();
    emo->AddHappy();
    EXPECT_TRUE(anims[5]->GetBool("Happy"));
    EXPECT_THAT(Sounds(), ElementsAre("shot happy"));
    Seconds(0.5);
    EXPECT_FALSE(anims[5]->GetBool("Happy"));
    emo->AddHappy();  // 0.5 s after the last one
    EXPECT_THAT(Sounds(), IsEmpty());

    struct Blocker {
        const char* name;
        std::function<void(bool)> set;
    };
    const Blocker blockers[] = {
        {"asleep", [&](bool on) { bedroom->IsSleep = on; }},
        {"crying", [&](bool on) { wumple->hunger = on ? 10.0f : 100.0f; }},
        {"on the toilet", [&](bool on) { toilet->IsToilet = on; }},
    };
    for (const Blocker& b : blockers) {
        b.set(true);
        // Waiting past the one-second limit leaves the blocker as the reason for the silence. The
        // log is emptied afterwards because a blocker may cause sounds of its own, such as the
        // cry.
        Seconds(1.25);
        Sounds();
        emo->AddHappy();
        EXPECT_THAT(Sounds(), Not(Contains("shot happy"))) << b.name;
        b.set(false);
        t.Frames(2);
    }
    Sounds();
    // The last refused call was two frames, or 0.25 s, ago. That this one is accepted shows that
    // refused calls do not start the one-second limit again.
    emo->AddHappy();
    EXPECT_THAT(Sounds(), ElementsAre("shot happy"));
}

// A meal needs a dish under the holder and a kitchen that is showing. After three seconds the
// animation and the sound have ended in either case, but isEat stays set while a dish is still on
// the holder.
TEST_F(MoodTest, EatingRunsWhileADishIsOnTheTable) {
    struct Case {
        const char* name;
        bool dish, kitchenShown, dishEatenUp;
        bool eating, eatingAfter;
    };
    const Case cases[] = {
        {"no dish", false, true, false, false, false},
        {"kitchen not shown", true, false, false, false, false},
        {"dish eaten up", true, true, true, true, false},
        {"dish left over", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emo->isEat = false;
        kitchen->SetActive(c.kitchenShown);
        GameObject* dish = c.dish ? t.scene().CreateObject("Dish", dishHolder) : nullptr;
        t.Frames(1);
        Sounds();
        emo->Eat();
        EXPECT_EQ(emo->isEat, c.eating);
        EXPECT_EQ(anims[5]->GetBool("Eat"), c.eating);
        Seconds(1.0);
        // Taking the dish off the holder stands for eating it up: the holder is then empty,
        // although the object stays in the scene until it is destroyed below.
        if (dish && c.dishEatenUp) dish->SetParent(nullptr);
        Seconds(2.0);
        EXPECT_EQ(emo->isEat, c.eatingAfter);
        EXPECT_FALSE(anims[5]->GetBool("Eat"));
        const auto heard = Sounds();
        EXPECT_EQ(Heard(heard, "play eat"), c.eating ? 1 : 0);
        EXPECT_EQ(Heard(heard, "stop eat"), c.eating ? 1 : 0);
        if (dish) t.scene().Destroy(dish);
        t.Frames(1);
    }
    // The leftover dish is gone now: the next call ends the meal at once.
    emo->Eat();
    EXPECT_FALSE(emo->isEat);
}

// One call plays two one-shot sounds in a fixed order, the general one and then the voice clip,
// and sets BadTouch, which clears itself within a second.
TEST_F(MoodTest, OhPlaysBothSoundsAndABriefBadTouch) {
    emo->Oh();
    EXPECT_TRUE(anims[5]->GetBool("BadTouch"));
    EXPECT_THAT(Sounds(), ElementsAre("shot oh", "shot bad3"));
    Seconds(1.0);
    EXPECT_FALSE(anims[5]->GetBool("BadTouch"));
}

}  // namespace
