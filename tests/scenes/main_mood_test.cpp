// The pet's moods, sounds, wallet and gift box in the real main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/ScriptRunner.h"
#include "content/models/ModelBuilder.h"
#include "core/MainSceneFixture.h"
#include "core/AgeIconsProgressMenu.h"
#include "missions/MissionCoin.h"
#include "pet/BackGroundSound.h"
#include "pet/Bedroom.h"
#include "pet/MainEmocions.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Text.h"
#include "rewards/Gift.h"
#include "rooms/ChangeRoom.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// Finds where a named object is drawn now. A miss is reported with the name, by EXPECT because the
// function returns a value.
Vec2 ScreenOf(Scene& s, const char* name) {
    Vec2 p;
    EXPECT_TRUE(wumple::app::ScreenPositionOf(*s.Find(name), p)) << name;
    return p;
}

TEST(MainSceneMood, TappingTheGiftOpensItAndTheEggFollows) {
    MainGame g;
    Scene& s = g.Start();
    g.Frames(5);
    Gift& gift = g.Get<Gift>();
    GameObject* hint = s.Find("TapHint");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->activeInHierarchy());  // a new game says what the box wants
    Transform& box = s.Find("Stage0")->transform();
    // The pose before the first tap; after every tap the box has to come back to exactly this
    // rotation.
    const Quat rest = box.localRotation;
    for (int tap = 0; tap < gift.needPickCount; ++tap) {
        SCOPED_TRACE(tap);
        g.Tap(ScreenOf(s, "Stage0"));
        // Every tap that does not open the box shows at once: it rocks within 0.3 s, then settles.
        float upright = 1;
        // Keeps the smallest cosine between the box's up direction now and at rest, which is the
        // largest tilt over 18 frames. Starting at 1 means no tilt; falling below 0.99 needs a
        // lean of about 8 degrees.
        for (int frame = 0; frame < 18; ++frame) {
            g.Frames(1);
            upright = std::min(upright, Dot(box.localRotation * Vec3::Up(), rest * Vec3::Up()));
        }
        // The last tap opens the box, so no rocking is asked of it.
        if (tap + 1 < gift.needPickCount) {
            EXPECT_LT(upright, 0.99f);
        }
        g.Seconds(0.7);
        EXPECT_EQ(box.localRotation, rest);
        EXPECT_FALSE(hint->activeInHierarchy());
    }
    EXPECT_TRUE(gift.finishGift);
    // The egg does not appear with the last tap; these seconds let the opening finish before the
    // stage is checked.
    g.Seconds(4);
    EXPECT_EQ(g.age().age, 1);
    EXPECT_TRUE(s.Find("Stage1")->activeInHierarchy());
    EXPECT_TRUE(Played(g.Sounds(), "AgeStageMagic"));
}

TEST(MainSceneMood, AHungryPetCriesWithTearsAndStopsWhenFed) {
    MainGame g;
    g.SaveStage(4, 80);
    // Written after SaveStage, so nothing that call stores can replace it.
    g.prefs->SetFloat("_hunger", 10);
    g.Start();
    g.Frames(3);
    MainEmocions& mood = g.Get<MainEmocions>();
    EXPECT_TRUE(mood.isCry);
    EXPECT_TRUE(mood.TearsLeft->gameObject()->activeInHierarchy());
    EXPECT_TRUE(mood.TearsLeft->isPlaying());
    // Each stream starts just under its own eye and in front of the face, which would hide it.
    const std::pair<ParticleEffect*, const char*> sides[] = {{mood.TearsLeft, "EyeL"}, {mood.TearsRight, "EyeR"}};
    for (const auto& [tears, eyeName] : sides) {
        SCOPED_TRACE(eyeName);
        GameObject* eye = content::ModelBuilder::FindPart(mood.CurrentAgeStage, eyeName);
        ASSERT_TRUE(eye);
        // Both are world positions. The stream must start within 0.08 of the eye, lower than it,
        // and more than 0.01 ahead of it along the pet's forward direction.
        const Vec3 from = tears->gameObject()->transform().position(), at = eye->transform().position();
        EXPECT_LT((from - at).Length(), 0.08f);
        EXPECT_LT(from.y, at.y);
        EXPECT_GT(Dot(from - at, mood.CurrentAgeStage->transform().forward()), 0.01f);
    }
    EXPECT_TRUE(Played(g.Sounds(), "CryAudioClip"));
    ASSERT_TRUE(mood.CurrentStageMaterial);
    EXPECT_EQ(mood.CurrentStageMaterial->color, Color(0.8f, 0.2f, 0.2f, 1));

    // Feeding is stood in for by setting the need directly; the next frames must end the crying,
    // hide the tears and turn the red tint back to white.
    g.pet().hunger = 60;
    g.Frames(2);
    EXPECT_FALSE(mood.isCry);
    EXPECT_FALSE(mood.TearsLeft->gameObject()->activeInHierarchy());
    EXPECT_EQ(mood.CurrentStageMaterial->color, Color::White());
}

TEST(MainSceneMood, TheWalletPaysWinningsAtStartAndShowsTheBalance) {
    MainGame g;
    g.SaveStage(3);
    g.prefs->SetInt("MainScore", 10);
    g.prefs->SetInt("APG_isFinishGame", 1);
    g.prefs->SetInt("APG_Score", 7);
    // A game not marked finished pays nothing: the balance becomes 10 + 7 = 17, and 117 would mean
    // this score was counted.
    g.prefs->SetInt("HP_isFinishGame", 0);
    g.prefs->SetInt("HP_Score", 100);
    Scene& s = g.Start();
    g.Frames(2);
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, 17);
    // Payment clears the flag, so the same winnings are not paid again at the next start.
    EXPECT_EQ(g.prefs->GetInt("APG_isFinishGame"), 0);
    GameObject* score = s.Find("Canvas/CoinCounter/Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->GetComponent<Text>()->text, "17");
    // The balance is part of every save, in its place among the others.
    g.Get<ScoreCoinsMain>().scoreMainInt = 5;
    // Pausing saves without ending the game, so the new balance can be read from the store at
    // once.
    g.engine->Pause(true);
    EXPECT_EQ(g.prefs->GetInt("MainScore"), 5);
}

TEST(MainSceneMood, TheWalletHoldsAtTheLargestBalanceAndLoadsJunkAsNothing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Balance and earned count are bounded separately. With kMax - 15 coins and two winnings of
    // 10, the balance stops at kMax while the earned count still rises by the full 20. Saved
    // values below 0 are read as 0: a balance of -50 with 10 won gives 10, and winnings of
    // -1000000 and 5 on 100 coins give 105.
    struct Case {
        const char* what;
        int balance, earned, apg, cp;  // saved; both games finished
        int balanceAfter, earnedAfter;
    } cases[] = {
        {"winnings on a full wallet", kMax, kMax - 5, 10, 0, kMax, kMax},
        {"two winnings past the top", kMax - 15, 0, 10, 10, kMax, 20},
        {"a balance below 0", -50, 0, 10, 0, 10, 10},
        {"winnings below 0", 100, 3, -1000000, 5, 105, 8},
        {"an earned count below 0", 100, -7, 10, 0, 110, 10},
    };
    for (const Case& c : cases) {
        MainGame g;
        g.SaveStage(3);
        g.prefs->SetInt("MainScore", c.balance);
        g.prefs->SetInt("earnedMoney", c.earned);
        // Both games are marked finished in every row, so even a score of 0 or below goes through
        // payment and has its flag cleared.
        g.prefs->SetInt("APG_isFinishGame", 1);
        g.prefs->SetInt("APG_Score", c.apg);
        g.prefs->SetInt("CP_isFinishGame", 1);
        g.prefs->SetInt("CP_Score", c.cp);
        g.Start();
        g.Frames(1);
        EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, c.balanceAfter) << c.what;
        EXPECT_EQ(g.Get<MissionCoin>().earnedMoney, c.earnedAfter) << c.what;
        EXPECT_EQ(g.prefs->GetInt("APG_isFinishGame"), 0) << c.what << ": paid, if only nothing";
    }
}

TEST(MainSceneMood, MusicPlaysAndFallsSilentWhileThePetSleeps) {
    MainGame g;
    g.SaveStage(3);
    g.Start();
    g.Frames(2);
    EXPECT_TRUE(Played(g.Sounds(), "Music1"));
    auto& music = g.Get<BackGroundSound>();
    g.Get<ChangeRoom>().ChangeRoomObj(ChangeRoom::kBedroomEntry);  // the pet only sleeps in its bedroom
    g.Get<Bedroom>().IsSleep = true;
    g.Frames(2);
    // Sleep switches the audio source off and waking switches it on again, so the test looks at
    // enabled and not at the clips played.
    EXPECT_FALSE(music.audioSource->enabled());
    g.Get<Bedroom>().IsSleep = false;
    g.Frames(2);
    EXPECT_TRUE(music.audioSource->enabled());
}

}  // namespace

namespace {

// Both rows of stage icons (the age screen's and the reward panel's) tick the stages reached.
TEST(MainSceneAge, StageRowsTickTheStagesReached) {
    MainGame g;
    g.SaveStage(5);
    Scene& s = g.Start();
    g.Frames(2);
    GameObject* panel = s.Find("AgeRewardPanel");
    ASSERT_NE(panel, nullptr);
    // Opened by hand and given two frames, so that the icons have been updated before they are
    // read.
    panel->SetActive(true);
    g.Frames(2);
    auto& menu = g.Get<AgeIconsProgressMenu>();
    // Fatal on a mismatch, because the loop below indexes fourteen icons.
    ASSERT_EQ(menu.icons.size(), 14u);
    for (int k = 0; k < 14; ++k) {
        GameObject* icon = menu.icons[static_cast<std::size_t>(k)];
        // Child 1 is the tick and child 0 the label, and just one of them is on. At stage 5 the
        // icons 0 to 5 are ticked and 6 to 13 keep their label.
        EXPECT_EQ(icon->child(1)->activeSelf(), k <= 5) << "tick of stage " << k;
        EXPECT_EQ(icon->child(0)->activeSelf(), k > 5) << "label of stage " << k;
    }
}

}  // namespace
