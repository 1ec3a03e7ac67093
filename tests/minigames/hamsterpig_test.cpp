// The pop-up tapping game played through its real scene: taps are pointer presses on the pigs,
// bombs, clock, ducks and scarecrow where the camera shows them, and on the panels' buttons.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Wumple.h"
#include "minigames/hp/HP_Clock_Instantiate.h"
#include "minigames/hp/HP_FinishGame.h"
#include "minigames/hp/HP_Hearts.h"
#include "minigames/hp/HP_PlayerChangeMove.h"
#include "minigames/hp/HP_Score.h"
#include "minigames/hp/HP_Timer.h"
#include "minigames/hp/HP_ZeludMove.h"
#include "minigames/HamsterPigFixture.h"
#include "missions/ManagerMissions.h"
#include "missions/MissionGoals.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneManager.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// Plays the tapping scene through pointer presses aimed at live pieces, with timings fixed in the
// configuration so that waits can be compared with worked-out numbers. A test adjusts the
// configuration first, then starts the scene, since pieces and delays are set up from it. A piece
// is in play when its parent is a hole, so the tests follow moves by watching parents change.
// Results are read from score, hearts, timer and panels, and on leaving from the save journal and
// the scene that follows.
bool InAHole(const GameObject* piece) { return piece->parent() && piece->parent()->name().rfind("Hole", 0) == 0; }

// The animator sits somewhere in the piece's hierarchy, so it is searched for downwards. The
// result is dereferenced unchecked: use this only for pieces that have one.
Animator& AnimatorOf(GameObject* piece) { return *piece->GetComponentInChildren<Animator>(); }

// One pig, no bombs, no clock over the field: nothing but the pig to tap.
void OnePig(HamsterGame& g) {
    // Tests that need a bomb, a clock or other timings overwrite these values after this call and
    // before the scene starts.
    g.hp().countInstPlayers = 1;
    g.hp().countBombs = 0;
    // Equal bounds take the chance out of a random wait, so a test can expect exactly 0.5 s.
    g.hp().min_time_new_pos = g.hp().max_time_new_pos = 0.5f;
    g.hp().time_puzuri = 0.2f;
    // A delay of 500 s is far longer than any test here plays, which keeps the clock away. The
    // clock's own test sets it back to 0.
    g.hp().maxDelayTime = 500;
}

int Count(const std::vector<std::string>& sounds, const std::string& clip) {
    return int(std::count(sounds.begin(), sounds.end(), clip));
}

TEST(HamsterPig, APigTapPaysAPointPerLandingCoinOncePerHole) {
    HamsterGame g;
    OnePig(g);
    // Five coins at one point each, so the score climbs from 1 to 5 as they land instead of
    // jumping.
    g.hp().clickScoreAdd = 5;
    g.Play();
    EXPECT_EQ(g.analytics.TakeEvents(), std::vector<std::string>{"HP_mini_game_start"});
    EXPECT_EQ(g.analytics.flushCount(), 1);
    GameObject* pig = g.Piece(0);
    ASSERT_TRUE(g.Until([&] { return InAHole(pig); }, 2));
    HP_Score& score = g.Get<HP_Score>();
    // Empties the list of sounds, so the count after the tap holds only what the tap caused.
    g.Sounds();
    const double tapped = g.scene().time();
    g.TapOn(*pig);
    EXPECT_TRUE(pig->GetComponent<HP_ZeludMove>()->isClicked);
    EXPECT_EQ(Count(g.Sounds(), "EatAudio"), 1);
    g.TapOn(*pig);  // the same hole: no second acorn, no second pay
    ASSERT_TRUE(g.Until([&] { return score.hp_score > 0; }, 3));
    // 0.7 s before the coin sets off and 1 / 1.2 = 0.83 s in the air make about 1.53 s. The
    // tolerance covers the frames that the two taps and the polling take.
    EXPECT_NEAR(g.scene().time() - tapped, 0.7 + 1 / 1.2, 0.05);  // the first coin lands
    EXPECT_EQ(score.hp_score, 1);
    ASSERT_TRUE(g.Until([&] { return score.hp_score == 5; }, 0.5));
    g.Seconds(3);
    // Had the second tap paid as well, this would be 10; the three seconds give such late coins
    // time to land.
    EXPECT_EQ(score.hp_score, 5);
    EXPECT_EQ(g.scene().Find("ScoreText")->GetComponent<Text>()->text, "5");
    EXPECT_EQ(Count(g.Sounds(), "addCoin"), 1);  // the ring, once the coins are there
}

TEST(HamsterPig, APigTappedAsItPopsUpEatsInItsHoleThenWaitsBeforeMoving) {
    HamsterGame g;
    OnePig(g);
    g.Play();
    GameObject* pig = g.Piece(0);
    // The tap has to fall into the pop-up animation, so the state is polled rather than a fixed
    // time waited.
    ASSERT_TRUE(g.Until([&] { return AnimatorOf(pig).currentState() == HP_PlayerChangeMove::kPopUpState; }, 2));
    GameObject* hole = pig->parent();
    g.TapOn(*pig);
    const double tapped = g.scene().time();
    g.Frames(2);
    EXPECT_EQ(AnimatorOf(pig).currentState(), "Eat");
    // The parent is compared with the hole of the tap, so the wait ends on the very frame the pig
    // leaves it.
    ASSERT_TRUE(g.Until([&] { return pig->parent() != hole; }, 5));
    const auto& tap = *pig->GetComponent<HP_ZeludMove>();
    // The eating clip plays to its end first, then the 0.5 s fixed by OnePig runs. A move during
    // the clip would come out too early here.
    EXPECT_NEAR(g.scene().time() - tapped, tap.EatAnimClip + 0.5, 0.06);
    // Checked on the frame of the change: the pig goes straight from one hole to another, with no
    // other parent in between.
    EXPECT_TRUE(InAHole(pig));
    EXPECT_FALSE(tap.OneClicked);  // a new hole: tappable again
}

TEST(HamsterPig, WithOneHoleSpareEveryMoveLandsInTheFreeHoleAndAFullFieldSkipsTheMove) {
    HamsterGame g;
    // 3 pigs and 2 bombs fill 5 of the 6 holes, so each move has just one place to go. That makes
    // two pieces choosing the same hole as likely as it can be.
    g.hp().countInstPlayers = 3;
    g.hp().countBombs = 2;
    g.hp().holes = 6;
    g.hp().min_time_new_pos = 0.1f;
    g.hp().max_time_new_pos = 0.4f;
    g.hp().min_time_change_pos = 0;
    g.hp().max_time_change_pos = 0.2f;
    g.hp().time_puzuri = 0.1f;
    g.hp().maxDelayTime = 500;
    g.Play(true);
    GameObject* holes = g.scene().Find("Holes");
    // Last known parent of each piece. An unseen piece starts as null, so its first arrival in a
    // hole counts as a move too.
    std::map<GameObject*, GameObject*> where;
    int moves = 0;
    // Run after each frame. The ASSERT inside leaves only this lambda, so after a failure the
    // frame loop carries on.
    const auto track = [&] {
        for (int i = 0; i < 5; ++i) {
            GameObject* p = g.Piece(i);
            if (where[p] != p->parent() && InAHole(p)) ++moves;
            where[p] = p->parent();
        }
        // The rule that the moves must keep: a hole never holds more than one piece, on any frame.
        for (const auto& h : holes->children()) ASSERT_LE(h->childCount(), 1u) << h->name();
    };
    for (int f = 0; f < 60 * 20; ++f) {
        g.Frames(1);
        track();
    }
    EXPECT_GT(moves, 40);

    // Every hole taken (a stone in the free one): the moves are skipped, nothing breaks.
    for (const auto& h : holes->children())
        if (h->childCount() == 0) g.scene().CreateObject("Stone", h.get());
    // The parents in the map stay as they are; only the counter starts again, so a piece that
    // keeps its hole adds nothing.
    moves = 0;
    for (int f = 0; f < 60 * 3; ++f) {
        g.Frames(1);
        track();
    }
    EXPECT_EQ(moves, 0);
    for (const auto& h : holes->children())
        if (GameObject* stone = h->Find("Stone")) g.scene().Destroy(stone);
    // The map is not updated during these three seconds. A piece that changed holes meanwhile is
    // counted on the first tracked frame, so moves made in this time are not lost.
    g.Seconds(3);
    for (int f = 0; f < 60; ++f) {
        g.Frames(1);
        track();
    }
    EXPECT_GT(moves, 0);
}

TEST(HamsterPig, EachTapOnABombCostsAHeartAndTheLastLosesTheGame) {
    HamsterGame g;
    OnePig(g);
    g.hp().countBombs = 1;
    g.hp().healthCount = 3;
    g.Play();
    // Pigs take the first indices and bombs follow, so with one pig the bomb is piece 1.
    GameObject* bomb = g.Piece(1);
    ASSERT_TRUE(g.Until([&] { return InAHole(bomb); }, 2));
    HP_Hearts& hearts = g.Get<HP_Hearts>();
    HP_FinishGame& finish = g.Get<HP_FinishGame>();
    g.Sounds();
    for (int taps = 1; taps <= 3; ++taps) {
        // No wait between the taps: unlike a pig, a bomb answers each tap, even in the same hole.
        g.TapOn(*bomb);
        EXPECT_EQ(hearts.hearts.healthCount, 3 - taps);
        EXPECT_EQ(int(hearts.hearts.heartsList.size()), 3 - taps);
        EXPECT_TRUE(AnimatorOf(bomb).GetBool("Explosion"));
        // The lose panel must stay closed at two hearts and at one, and open with the third tap.
        EXPECT_EQ(finish.YouLoseCanvas->activeSelf(), taps == 3);
    }
    EXPECT_EQ(Count(g.Sounds(), "bomb"), 3);
    EXPECT_EQ(g.engine->time().timeScale, 0);
    EXPECT_EQ(g.Get<HP_Score>().hp_score, 0);
}

TEST(HamsterPig, TwoTapsOnTheClockAddSixSecondsThenItGoes) {
    HamsterGame g;
    OnePig(g);
    // Undoes the 500 s from OnePig, so the clock comes at once.
    g.hp().maxDelayTime = 0;
    g.hp().clockStartDelay = 100;  // it waits at its end of the path
    g.Play();
    GameObject* holder = g.scene().Find("ClockParent");
    ASSERT_TRUE(g.Until([&] { return holder->childCount() == 1; }, 1));
    g.Frames(1);
    GameObject* clock = holder->child(0);
    // The flag outlives the object. Once the clock is destroyed its pointer must not be followed,
    // so the wait below asks the flag instead.
    const auto alive = clock->aliveFlag();
    HP_Timer& timer = g.Get<HP_Timer>();
    const float before = timer.timer;
    g.Sounds();
    g.TapOn(*clock);
    g.TapOn(*clock);
    // Each tap adds 3 s and takes two frames, during which the timer goes on running: 6 s gained,
    // 4 dt lost.
    EXPECT_NEAR(timer.timer, before + 6 - 4 * g.dt, 0.01);
    EXPECT_EQ(Count(g.Sounds(), "hpClockPick"), 2);
    EXPECT_TRUE(g.scene().Find("CanvasClock")->activeSelf());
    ASSERT_TRUE(g.Until([&] { return !*alive; }, 2));
    EXPECT_FALSE(g.scene().Find("CanvasClock")->activeSelf());
    EXPECT_TRUE(g.Until([&] { return holder->childCount() == 1; }, 1)) << "and a new one comes";
}

TEST(HamsterPig, CoinsStillFlyingWhenTheTimeIsUpAreNotCountedAndTheWinShowsOnce) {
    HamsterGame g;
    OnePig(g);
    g.hp().gameTime = 2;
    g.hp().clickScoreAdd = 3;
    g.hp().min_time_change_pos = g.hp().max_time_change_pos = 1;
    g.Play();
    GameObject* pig = g.Piece(0);
    // From 1.2 s on, a coin needs about 1.53 s to land and so comes down near 2.7 s, after the
    // game's 2 s are over.
    ASSERT_TRUE(g.Until([&] { return g.scene().time() >= 1.2 && InAHole(pig); }, 2));
    g.TapOn(*pig);  // its coins would land at 2.7 s
    HP_FinishGame& finish = g.Get<HP_FinishGame>();
    ASSERT_TRUE(g.Until([&] { return finish.YouWin->activeSelf(); }, 2));
    EXPECT_EQ(g.engine->time().timeScale, 0);
    // With time stopped the coins hang where they are, so the score and the win text both stay at
    // 0.
    g.Seconds(3);
    EXPECT_EQ(g.Get<HP_Score>().hp_score, 0);
    EXPECT_EQ(g.scene().Find("ScoreTextWin")->GetComponent<Text>()->text, "0");
    // Hidden by hand while the timer is still used up: a win check that repeated itself would open
    // the panel again within these frames.
    finish.YouWin->SetActive(false);
    g.Frames(3);
    EXPECT_FALSE(finish.YouWin->activeSelf());
}

TEST(HamsterPig, DucksAndTheScarecrowAnswerTapsAndScoreNothing) {
    HamsterGame g;
    OnePig(g);
    g.hp().startRepeatDelay = 0.1f;
    g.hp().time_inst_duck = 1;
    g.hp().destroy_time = 2.5f;
    g.Play();
    GameObject* ducks = g.scene().Find("Ducks");
    g.Seconds(2.2);  // the first duck has walked into view
    GameObject* duck = ducks->child(ducks->childCount() - 1);
    // The holder also contains the template that ducks are copied from, so make sure that a copy
    // was picked.
    ASSERT_FALSE(duck->isTemplate());
    g.Sounds();
    g.TapOn(*duck);
    EXPECT_TRUE(AnimatorOf(duck).GetBool("Duck_Click"));
    g.TapOn(*duck);  // still flapping: the same flap
    EXPECT_EQ(Count(g.Sounds(), "hpQuack"), 1);

    GameObject* pugalo = g.scene().Find("Pugalo");
    g.TapOn(*pugalo);
    EXPECT_TRUE(AnimatorOf(pugalo).GetBool("Pick1"));
    // Long enough for the first reaction to end; the next tap then has to choose the other one.
    g.Seconds(1.2);
    EXPECT_FALSE(AnimatorOf(pugalo).GetBool("Pick1"));
    g.TapOn(*pugalo);
    EXPECT_TRUE(AnimatorOf(pugalo).GetBool("Pick2"));
    EXPECT_EQ(Count(g.Sounds(), "hpStraw"), 2);
    EXPECT_EQ(g.Get<HP_Score>().hp_score, 0);

    g.Seconds(6);  // each duck goes after its time: at most three about at once
    // One duck a second, each living 2.5 s, gives at most three at a time. The extra 1 is the
    // template.
    EXPECT_LE(ducks->childCount(), 1u + 3u);
}

// Every button of the three panels: what it writes, that it flushes before the scene changes,
// where it goes and the time it leaves running.
TEST(HamsterPig, TheFinishButtonsHandBackTheirRow) {
    enum Panel { Win, Lose, Leave };
    struct Case {
        Panel panel;
        const char* button;
        // Compared as a whole map, so a key written beyond these fails the test as much as a
        // missing one.
        std::map<std::string, int> writes;
        const char* next;
    } cases[] = {
        {Win, "Claim", {{"HP_Score", 7}, {"HP_isFinishGame", 1}, {"hpCountMission", 1}, {"game_happiness", 20}}, "Wumple"},
        {Win, "PlayAgain", {{"HP_Score", 7}, {"HP_isFinishGame", 1}, {"HP_CountCoinsForWin", 0}}, "HamsterPig"},
        {Lose, "TakeCoins", {{"HP_Score", 7}, {"HP_isFinishGame", 1}}, "Wumple"},
        {Lose, "TryAgain", {}, "HamsterPig"},
        {Leave, "Leave", {{"hpCountMission", 0}}, "Wumple"},
    };
    for (const Case& c : cases) {
        HamsterGame g;
        OnePig(g);
        g.prefs->SetInt("MainScore", 0);  // so a return home has a wallet to pay into
        g.Play();
        g.Get<HP_Score>().hp_score = 7;
        // Each panel is reached its own way: a used-up timer wins on the next frame, YouLose is
        // called directly, and the leave panel needs a press on the pause button once the scene
        // has run that frame.
        if (c.panel == Win) g.Get<HP_Timer>().timer = 0;
        if (c.panel == Lose) g.Get<HP_FinishGame>().YouLose();
        g.Frames(1);
        if (c.panel == Leave) g.TapOn("PauseButton");
        EXPECT_EQ(g.engine->time().timeScale, 0) << c.button;
        // Cleared after the panel is open, so only the button's own writes are compared.
        g.journal->journal.clear();
        g.TapOn(c.button);
        std::map<std::string, int> written;
        const auto& j = g.journal->journal;
        for (const std::string& key : j)
            if (key != "<flush>") written[key] = g.prefs->GetInt(key);
        EXPECT_EQ(written, c.writes) << c.button;
        // TryAgain writes nothing, so the journal may be empty, and back() on an empty vector is
        // undefined.
        if (!c.writes.empty()) {
            EXPECT_EQ(j.back(), "<flush>") << c.button;
        }
        EXPECT_TRUE(g.engine->scenes().isLoading()) << c.button;
        g.Seconds(1);
        EXPECT_EQ(g.scene().name(), c.next) << c.button;
        EXPECT_EQ(g.engine->time().timeScale, 1) << c.button;
    }
    // Keep playing closes the leave panel and time runs again.
    HamsterGame g;
    OnePig(g);
    g.Play();
    g.TapOn("PauseButton");
    g.TapOn("KeepPlaying");
    EXPECT_FALSE(g.Get<HP_FinishGame>().ReturnGameObj->activeSelf());
    // The pause button had stopped time, so closing the panel alone would leave the game standing
    // still.
    EXPECT_EQ(g.engine->time().timeScale, 1);
}

// A replay carries the score saved before it: the score's reset to 0 runs first, the carry after.
TEST(HamsterPig, PlayAgainCarriesTheWinIntoTheNextGame) {
    HamsterGame g;
    OnePig(g);
    g.Play();
    g.Get<HP_Score>().hp_score = 9;
    g.Get<HP_Timer>().timer = 0;
    g.Frames(1);
    g.TapOn("PlayAgain");
    g.Seconds(1);
    ASSERT_EQ(g.scene().name(), "HamsterPig");
    g.Frames(1);
    // The 9 points were read from the save after the fresh score had been set to 0; in the
    // opposite order this would be 0.
    EXPECT_EQ(g.Get<HP_Score>().hp_score, 9);
    EXPECT_EQ(g.prefs->GetInt("HP_isFinishGame"), 0);
    // A damaged save's carried score counts as none.
    HamsterGame damaged;
    OnePig(damaged);
    damaged.prefs->SetInt("HP_Score", -40);
    damaged.prefs->SetInt("HP_isFinishGame", 1);
    damaged.Play();
    // The negative score is saved with a valid flag, so the result is accepted and only its amount
    // is turned into 0.
    EXPECT_EQ(damaged.Get<HP_Score>().hp_score, 0);
}

// The whole visit: launched from the main menu, a pig fed, the time up, the coins claimed and
// paid at home with the happiness bonus and the mission's count.
TEST(HamsterPig, APlayerLaunchesFromTheMenuWinsAndIsHomeWithTheCoins) {
    HamsterGame g;
    g.sceneName = "Wumple";
    OnePig(g);
    // Time enough for the payment: the pig is up within 2 s and the first coin lands about 1.53 s
    // after the tap, well before the 5 s end.
    g.hp().gameTime = 5;
    g.hp().clickScoreAdd = 4;
    g.SaveStage(4, 60);
    g.prefs->SetInt("MainScore", 10);
    g.Start();
    g.Frames(3);
    g.PickGame(0);
    ASSERT_TRUE(g.Until([&] { return g.scene().name() == "HamsterPig"; }, 2));
    g.Frames(1);
    GameObject* pig = g.Piece(0);
    ASSERT_TRUE(g.Until([&] { return InAHole(pig); }, 2));
    g.TapOn(*pig);
    HP_FinishGame& finish = g.Get<HP_FinishGame>();
    ASSERT_TRUE(g.Until([&] { return finish.YouWin->activeSelf(); }, 6));
    EXPECT_EQ(g.Get<HP_Score>().hp_score, 4);
    // Read before the claim, so the check below measures the growth by one and not a fixed total.
    const int hpWins = g.prefs->GetInt("hpCount");
    g.TapOn("Claim");
    ASSERT_TRUE(g.Until([&] { return g.scene().name() == "Wumple"; }, 2));
    g.Frames(2);
    // 10 in the wallet and 4 coins won make 14. Below, the saved happiness of 60 and the bonus of
    // 20 make 80.
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, 14);
    EXPECT_NEAR(g.pet().happiness, 80, 0.5);
    EXPECT_EQ(g.Get<ManagerMissions>().Count(MissionGoal::Hp), hpWins + 1);
    // Both keys are back to 0 once paid, so another start of the main scene finds nothing left to
    // pay.
    EXPECT_EQ(g.prefs->GetInt("HP_isFinishGame"), 0);
    EXPECT_EQ(g.prefs->GetInt("game_happiness"), 0);
}

}  // namespace
