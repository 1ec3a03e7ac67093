// The gift-catching game through its real scene: catching, moving, the finish operations and
// what they hand back to the main scene.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "minigames/LaunchFixture.h"
#include "minigames/UiCoinFlight.h"
#include "minigames/apg/APG_FinishGame.h"
#include "minigames/apg/APG_General.h"
#include "minigames/apg/APG_Player.h"
#include "minigames/apg/APG_Score.h"
#include "minigames/apg/APG_Timer.h"
#include "minigames/apg/APG_TouchMove.h"
#include "platform/anim/Animator.h"
#include "platform/console/Console.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// Plays the gift-catching scene with spawning switched off, so a test's outcome depends only on
// the pieces it drops and the values it sets. Catches go through a copy placed on the pet and one
// simulated frame; drags go through queued pointer events. The score, hearts, timer and panels are
// then read from the live components. The finish tests also read the save journal, because a
// result crosses into the next scene as saved keys: a flag of 1 says that a score is waiting, and
// taking it resets the flag. StartQuiet has to come before any helper that looks up a component.
struct ApgGame : LaunchGame {
    ApgGame() {
        sceneName = "AngryPigGifts";
        dt = 1.0 / 64;  // exact in binary, so 0.05 s steps land on frames
    }
    // The game started with nothing falling by itself: each test drops what it needs.
    void StartQuiet() {
        // Get searches the running scene, so the scene has to be started before its component can
        // be disabled.
        Start();
        Get<APG_General>().SetEnabled(false);
        Frames(1);
    }
    APG_Player& player() { return Get<APG_Player>(); }
    int& score() { return Get<APG_Score>().apg_score; }
    // A copy of the falling template `name` right on the pet: caught in the next physics step.
    void DropOnPet(const char* name) {
        GameObject* tmpl = scene().Find(name);
        // An ASSERT returns only from the function it stands in: a missing template ends this
        // helper, and the test that called it goes on.
        ASSERT_NE(tmpl, nullptr) << name;
        GameObject* o = scene().Instantiate(*tmpl);
        o->SetActive(true);
        // The place is taken from the pet's current position, so a drop also hits after the pet
        // has moved.
        o->transform().SetPosition(player().gameObject()->transform().position() + Vec3{0, 0.6f, 0});
        // This frame also runs the game's clocks, so a test that measures time has to allow for
        // one dt per drop.
        Frames(1);
    }
    int Coins() { return int(scene().FindComponents<UiCoinFlight>(false).size()); }
    float timeScale() { return engine->time().timeScale; }
    void Drag(Vec2 from, Vec2 to) {
        // Down, Move and Up each get a frame of their own. Up repeats the end point, so the whole
        // displacement of a drag lies in the Move.
        engine->input().QueuePointer(PointerAction::Down, from);
        Frames(1);
        engine->input().QueuePointer(PointerAction::Move, to);
        Frames(1);
        engine->input().QueuePointer(PointerAction::Up, to);
        Frames(1);
    }
};

TEST(AngryPigGifts, ABombTakesTheDamageAndWhatIsLeftBelowItAndAHeart) {
    ApgGame g;
    g.StartQuiet();
    APG_Player& p = g.player();
    // The scores below are worked out for a damage of 10, so a changed value stops the test here
    // instead of failing in the sums.
    ASSERT_EQ(p.bombDamage, 10);
    const int hearts = p.hearts.healthCount;
    g.score() = 25;
    g.DropOnPet("Bomb");
    // 25 - 10 leaves 15, which is not below the damage of 10, so it is kept. The next bomb would
    // leave 5, which is below it, and the score drops to 0.
    EXPECT_EQ(g.score(), 15);
    EXPECT_EQ(p.hearts.healthCount, hearts - 1);
    EXPECT_EQ(int(p.hearts.heartsList.size()), hearts - 1);
    EXPECT_TRUE(p.animator->GetBool("Bomb"));
    g.DropOnPet("Bomb");
    EXPECT_EQ(g.score(), 0);  // 15 - 10 leaves less than the damage: nothing
    EXPECT_FALSE(g.Get<APG_FinishGame>().YouLoseObj->activeSelf());
}

TEST(AngryPigGifts, TheLastHeartLosesTheGameAndTimeStandsStill) {
    ApgGame g;
    g.StartQuiet();
    APG_FinishGame& f = g.Get<APG_FinishGame>();
    while (g.player().hearts.healthCount > 0) g.DropOnPet("Bomb");
    EXPECT_TRUE(f.YouLoseObj->activeSelf());
    EXPECT_EQ(g.timeScale(), 0);
    const float left = g.Get<APG_Timer>().timer;
    g.Seconds(1);
    // Exact equality is meant: at time scale 0 nothing at all may be taken off the timer during
    // the second that passes.
    EXPECT_EQ(g.Get<APG_Timer>().timer, left);
}

TEST(AngryPigGifts, AClockAddsItsSecondsAndSaysSoForASecond) {
    ApgGame g;
    g.StartQuiet();
    APG_Timer& timer = g.Get<APG_Timer>();
    APG_Player& p = g.player();
    ASSERT_EQ(p.clockTimeAdd, 5);
    EXPECT_EQ(p.textClockAdd->text, "+ 5 sec");
    EXPECT_FALSE(p.clockCanvas->activeSelf());
    // DropOnPet runs one frame, which takes one dt off the timer. The extra dt makes up for it, so
    // 0.5 + 5 gives the 5.5 expected below.
    timer.timer = 0.5f + float(g.dt);  // 0.5 s left when the clock is caught
    g.DropOnPet("Clock");
    EXPECT_NEAR(timer.timer, 5.5f, 1e-4);
    EXPECT_TRUE(p.clockCanvas->activeSelf());
    g.Seconds(0.9);
    EXPECT_TRUE(p.clockCanvas->activeSelf());
    // 0.9 + 0.2 makes 1.1 s since the catch, just past the second for which the message stays up.
    g.Seconds(0.2);
    EXPECT_FALSE(p.clockCanvas->activeSelf());
    // 5.5 s less the 1.1 s played leaves about 4.4, and the text shows the whole seconds.
    EXPECT_EQ(timer.timeText->text, "4 sec");
}

TEST(AngryPigGifts, AHeartAddsOneUpToTheMostAndIsAJoyEitherWay) {
    ApgGame g;
    g.StartQuiet();
    APG_Player& p = g.player();
    g.Sounds();
    g.DropOnPet("Heart");
    EXPECT_EQ(p.hearts.healthCount, 4);
    while (p.hearts.healthCount < p.hearts.maxHealthCount) g.DropOnPet("Heart");
    g.Seconds(2);
    // Sounds hands over what has played since the last call. Emptying it here leaves only the
    // sound of the heart caught at the maximum for the exact comparison below.
    g.Sounds();
    g.DropOnPet("Heart");
    EXPECT_EQ(p.hearts.healthCount, p.hearts.maxHealthCount);
    EXPECT_EQ(int(p.hearts.heartsList.size()), p.hearts.maxHealthCount);
    EXPECT_EQ(g.Sounds(), (std::vector<std::string>{"apgHeart"}));
    EXPECT_TRUE(p.animator->GetBool("Happy"));
}

TEST(AngryPigGifts, FoodScoresAtOnceAndItsCoinsFlyOneAfterTheOther) {
    ApgGame g;
    g.StartQuiet();
    ASSERT_EQ(g.player().foodAdCount, 3);
    g.DropOnPet("Apple");
    // The points are there while the first coin is still in the air, so the score does not wait
    // for any coin to land.
    EXPECT_EQ(g.score(), 3);
    EXPECT_EQ(g.Coins(), 1);
    g.Frames(3);  // 0.047 s
    EXPECT_EQ(g.Coins(), 1);
    g.Frames(1);  // 0.0625 s
    EXPECT_EQ(g.Coins(), 2);
    g.Frames(4);  // the waits end on frames: 0.05 s is four of them here
    EXPECT_EQ(g.Coins(), 3);
    g.Frames(1);
    EXPECT_EQ(g.Get<APG_Score>().scoreText->text, "3");
    g.Seconds(1.2);
    EXPECT_EQ(g.Coins(), 0);  // each is gone once it arrives

    // One that lands beside the pet costs nothing.
    GameObject* apple = g.scene().Instantiate(*g.scene().Find("Apple"));
    apple->SetActive(true);
    // Far enough to the side to miss the pet. Two seconds are enough for the copy to fall and be
    // removed, and the score has to stay at the 3 from before.
    apple->transform().SetPosition({3, 1, 0});
    g.Seconds(2);
    EXPECT_EQ(g.score(), 3);
    EXPECT_EQ(g.scene().FindAll("Apple").size(), 1u) << "it is gone: only the template is left";
}

TEST(AngryPigGifts, ASidewaysDragMovesThePetWithinItsLimitsAndAPanelStopsIt) {
    ApgGame g;
    g.StartQuiet();
    APG_TouchMove& m = g.Get<APG_TouchMove>();
    Transform& pet = m.gameObject()->transform();
    const float x0 = pet.position().x;
    // 100 pixels sideways against 20 upwards counts as a sideways drag, and only the x part moves
    // the pet: 100 * speedMove, with y left at its start height.
    g.Drag({640, 400}, {740, 420});
    EXPECT_NEAR(pet.position().x, x0 + 100 * m.speedMove, 1e-4);
    EXPECT_EQ(pet.position().y, m.startPosY);
    // 10 pixels across against 50 up or down: the pet must stay where the first drag left it.
    g.Drag({640, 400}, {650, 450});  // mostly up and down
    EXPECT_NEAR(pet.position().x, x0 + 100 * m.speedMove, 1e-4);
    g.Drag({100, 400}, {1200, 405});  // far past the right limit
    EXPECT_EQ(pet.position().x, m.MoveXRightLimit);
    g.Drag({1200, 400}, {1100, 405});  // and back in from it
    // Measured from the limit itself: the distance dragged beyond it was dropped, not stored up,
    // so the pet answers at once when the drag turns back.
    EXPECT_NEAR(pet.position().x, m.MoveXRightLimit - 100 * m.speedMove, 1e-4);

    g.Get<APG_FinishGame>().NoButton();
    const float held = pet.position().x;
    // 440 pixels straight to the left would certainly move the pet if input were still taken.
    g.Drag({640, 600}, {200, 600});
    EXPECT_EQ(pet.position().x, held);
}

// What each finish operation hands back, from a game with 35 points and 4 coins carried.
TEST(AngryPigGifts, EachFinishWritesItsKeysFlushesAndGoesOn) {
    struct Case {
        const char* op;
        // An empty optional means that the key must not be written at all, which is different from
        // writing 0: Exit writes a mission value of 0 and leaves the score alone.
        std::optional<int> score, flag, mission, happiness, countCoins;
        const char* next;
    };
    // RestartLoseGame writes the flag together with a score of 0, so the new round picks up a
    // result worth nothing instead of the 35 points.
    const Case cases[] = {
        {"ClaimCoins", 35, 1, 1, 20, 4, "Wumple"},  {"ClaimExit", 35, 1, 1, {}, {}, "Wumple"},
        {"Exit", {}, {}, 0, {}, {}, "Wumple"},      {"PlayAgain", 35, 1, {}, {}, 4, "AngryPigGifts"},
        {"RestartLoseGame", 0, 1, {}, {}, {}, "AngryPigGifts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        ApgGame g;
        g.StartQuiet();
        g.score() = 35;
        g.Get<APG_FinishGame>().CountCoinsForWin = 4;
        g.Freeze();  // as under a panel
        // Writes made while the scene started are dropped, so the journal holds only what the
        // operation does.
        g.journal->journal.clear();
        std::string result, error;
        EXPECT_TRUE(Console(g.scene()).Call(std::string("APG_FinishGame.") + c.op, {}, result, error)) << error;
        const auto& j = g.journal->journal;
        ASSERT_FALSE(j.empty());
        EXPECT_EQ(std::count(j.begin(), j.end(), "<flush>"), 1);
        // The journal decides whether a key was written, since the store could also hold a value
        // from before. The value itself then comes from the store.
        const auto value = [&](const char* key) -> std::optional<int> {
            if (std::find(j.begin(), j.end(), key) == j.end()) return std::nullopt;
            return g.prefs->GetInt(key);
        };
        EXPECT_EQ(value("APG_Score"), c.score);
        EXPECT_EQ(value("APG_isFinishGame"), c.flag);
        EXPECT_EQ(value("apgCountMission"), c.mission);
        EXPECT_EQ(value("game_happiness"), c.happiness);
        EXPECT_EQ(value("APG_CountCoinsForWin"), c.countCoins);
        EXPECT_EQ(j.back(), "<flush>");  // before the scene changes
        g.Frames(12);
        EXPECT_EQ(g.scene().name(), c.next);
        // Freeze stopped time before the operation, so the scene that is reached must have time
        // running again.
        EXPECT_EQ(g.timeScale(), 1);
    }
}

TEST(AngryPigGifts, TimeOutWinsAndPlayAgainCarriesTheScoreIntoTheNextGame) {
    ApgGame g;
    g.StartQuiet();
    g.score() = 12;
    g.Get<APG_Timer>().timer = 0.1f;
    g.Seconds(0.2);
    APG_FinishGame& f = g.Get<APG_FinishGame>();
    EXPECT_TRUE(f.YouWin->activeSelf());
    EXPECT_EQ(g.timeScale(), 0);
    // Frames still run at time scale 0, and the win text is checked after one more of them.
    g.Frames(1);
    EXPECT_EQ(g.Get<APG_Score>().scoreTextWin->text, "12");
    f.PlayAgain();
    g.Frames(12);
    ASSERT_EQ(g.scene().name(), "AngryPigGifts");
    EXPECT_EQ(g.score(), 12);
    EXPECT_EQ(g.prefs->GetInt("APG_isFinishGame"), 0);  // taken: the main scene will not pay it too
    // Looked up again, because f refers to the component of the scene that was left.
    EXPECT_FALSE(g.Get<APG_FinishGame>().YouWin->activeSelf());
    EXPECT_EQ(g.timeScale(), 1);
}

// Home from a claimed win: the coins in the wallet, the pet happier, the mission counted, once.
TEST(AngryPigGifts, AClaimedWinIsPaidOnceAtHome) {
    ApgGame g;
    g.sceneName = "Wumple";
    g.SaveStage(4, 50);
    g.prefs->SetInt("MainScore", 100);
    g.Start();
    g.Frames(3);
    g.Stop();
    g.sceneName = "AngryPigGifts";
    g.StartQuiet();
    g.score() = 35;
    g.Get<APG_FinishGame>().ClaimCoins();
    g.Frames(12);
    ASSERT_EQ(g.scene().name(), "Wumple");
    g.Frames(2);
    // 100 in the wallet and 35 claimed make 135; the happiness saved as 50 rises by the bonus of
    // 20 to 70.
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, 135);
    EXPECT_NEAR(g.pet().happiness, 70, 0.5);
    EXPECT_EQ(g.prefs->GetInt("APG_isFinishGame"), 0);
    EXPECT_EQ(g.prefs->GetInt("apgCountMission"), 0);
    EXPECT_EQ(g.prefs->GetInt("game_happiness"), 0);
    // The score key keeps its 35 after payment. Only the cleared flag stops the second start below
    // from paying it again.
    EXPECT_EQ(g.prefs->GetInt("APG_Score"), 35);
    g.sceneName = "Wumple";
    g.Restart(0);
    g.Frames(2);
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, 135);
}

// A result from a damaged save: a score below 0 carries nothing, a flag other than 1 is no result.
TEST(AngryPigGifts, ADamagedCarriedResultCarriesNothing) {
    struct Case {
        // With flag 1 and score -5 the flag is taken but 0 points are carried. With flag 2 the 40
        // points are ignored and the flag stays 2. The last row is the sound result: 40 carried,
        // flag reset.
        int flag, score, carried, flagAfter;
    } cases[] = {{1, -5, 0, 0}, {2, 40, 0, 2}, {1, 40, 40, 0}};
    for (const Case& c : cases) {
        ApgGame g;
        // Both keys are set before the start, because the carried result is read while the scene
        // starts.
        g.prefs->SetInt("APG_isFinishGame", c.flag);
        g.prefs->SetInt("APG_Score", c.score);
        g.StartQuiet();
        EXPECT_EQ(g.score(), c.carried) << c.flag << " " << c.score;
        EXPECT_EQ(g.prefs->GetInt("APG_isFinishGame"), c.flagAfter);
    }
}

}  // namespace
