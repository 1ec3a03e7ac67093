// The jumping game "CirclePig" through its real scene: launched from the main menu, played with
// pointer presses, finished, and handed back to the main scene.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ScriptRunner.h"
#include "core/Loading.h"
#include "minigames/LaunchFixture.h"
#include "minigames/MiniGameHandBack.h"
#include "minigames/UiCoinFlight.h"
#include "minigames/cp/CP_FinishGame.h"
#include "minigames/cp/CP_Jump.h"
#include "minigames/cp/CP_LookAt_Move.h"
#include "minigames/cp/CP_Muha.h"
#include "minigames/cp/CP_Score.h"
#include "missions/ManagerMissions.h"
#include "missions/MissionGoals.h"
#include "platform/anim/Animator.h"
#include "platform/data/DataFile.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

constexpr int kCirclePig = 2;
const Vec2 kOpenScreen{300, 400};  // left of the ring: nothing but the playing screen

struct CpGame : LaunchGame {
    CpGame() {
        config.minigames = ShippedMiniGameTuning();
        // A fly that keeps away unless a test brings it.
        config.minigames->cp.startMoveTime = 1000;
        config.minigames->cp.timeForMove = 1000;
        config.minigames->cp.lifeTimeMuha = 1000;
    }
    void StartInGame() {
        sceneName = "CirclePig";
        Start();
        Frames(2);
    }
    CP_Jump& jump() { return Get<CP_Jump>(); }
    CP_Muha& muha() { return Get<CP_Muha>(); }
    int& score() { return Get<CP_Score>().cp_score; }
    GameObject& bubbles() { return *scene().Find("PointsDonut"); }
    std::vector<GameObject*> Live() {
        std::vector<GameObject*> out;
        for (const auto& b : bubbles().children())
            if (b->activeSelf()) out.push_back(b.get());
        return out;
    }
    // Puts the pet on its circle right outside bubble `b`, facing the centre.
    void AimAt(GameObject* b) {
        Transform& pet = jump().gameObject()->transform();
        const float radius = pet.position().Length();
        const Vec3 at = b->transform().position();
        const Vec3 dir = Vec3{at.x, at.y, 0}.Normalized();
        pet.SetPosition(dir * radius);
        pet.LookAt({0, 0, 0}, -Vec3::Forward());
    }
    // A whole jump from a press on the playing screen until the pet is back.
    void JumpOnce() {
        Tap(kOpenScreen);
        // The last donut stops time mid-jump.
        for (int i = 0; i < 240 && jump().d && engine->time().timeScale > 0; ++i) Frames(1);
    }
    // Takes bubbles away as eaten ones go, until `left` remain.
    void EatDownTo(std::size_t left) {
        auto live = Live();
        for (std::size_t i = left; i < live.size(); ++i) {
            live[i]->SetActive(false);
            scene().Destroy(live[i]);
        }
        Frames(1);
    }
    void PutFlyOn(GameObject* b) {
        GameObject* fly = muha().muhaObj;
        ASSERT_NE(fly, nullptr);
        fly->SetParent(b, true);
        fly->transform().SetPosition(b->child(0)->transform().position());
    }
    int FlyingCoins() { return static_cast<int>(scene().Find("Canvas/CoinFlights")->childCount()); }
};

TEST(CirclePig, TheMenusThirdEntryLaunchesItAndEveryValueIsChecked) {
    CpGame g;
    g.SaveStage(4);
    g.Start();
    g.Frames(3);
    EXPECT_TRUE(g.launcher().IsOptionEnabled(kCirclePig));
    g.PickGame(kCirclePig);
    g.Seconds(0.5);
    ASSERT_EQ(g.scene().name(), "CirclePig");
    EXPECT_GE(g.Live().size(), 9u);
    for (GameObject* b : g.Live()) {
        EXPECT_EQ(b->tag(), "Bubble");
        EXPECT_EQ(b->childCount(), 1u) << "a bubble holds its donut and nothing else";
    }
    EXPECT_GE(g.muha().goAwayPos.size(), 2u);
    const auto& events = g.analytics.pending();
    EXPECT_EQ(std::count(events.begin(), events.end(), "CP_mini_game_start"), 1);
    EXPECT_GE(g.analytics.flushCount(), 1);

    // Every [cp] value out of range stops the game at start, naming its line.
    const std::string good(ShippedTuningText());
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"bubbles = 12 ", "bubbles = 8 ", "cp.bubbles must be from 9 to 12, got 8"},
        {"awayPoints = 3 ", "awayPoints = 1 ", "cp.awayPoints must be from 2 to 8, got 1"},
        {"jumpSpeed = 4.5 ", "jumpSpeed = 0 ", "cp.jumpSpeed must be above 0"},
        {"flySpeed = 4.0 ", "flySpeed = 0 ", "cp.flySpeed must be above 0"},
        {"addScoreEat = 5 ", "addScoreEat = 0 ", "cp.addScoreEat must be from 1 to 1000, got 0"},
        {"minusScoreMuha = 10 ", "minusScoreMuha = -1 ", "cp.minusScoreMuha must be from 0"},
    };
    for (const auto& c : cases) {
        std::string text = good;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + long(at), '\n'));
        std::string error;
        auto table = ParseDataText(text, "bad.toml", error);
        ASSERT_TRUE(table) << error;
        EXPECT_FALSE(ReadMiniGameTuning(*table, "bad.toml", error));
        EXPECT_EQ(error.rfind("bad.toml:" + std::to_string(line) + ": " + c.message, 0), 0u) << error;
    }
}

TEST(CirclePig, AJumpEatsTheFirstDonutItsRayMeetsAndATapMeanwhileChangesNothing) {
    CpGame g;
    g.StartInGame();
    CP_Jump& j = g.jump();
    const std::size_t before = g.Live().size();
    GameObject* target = g.Live()[0];
    // A second bubble straight behind the first: on the same ray, later in the same jump.
    GameObject* behind = g.Live()[1];
    behind->transform().SetPosition(target->transform().position() + Vec3{0, 0, -0.6f});
    g.AimAt(target);
    g.Sounds();

    g.engine->input().QueuePointer(PointerAction::Down, kOpenScreen);
    g.Frames(1);
    EXPECT_TRUE(j.d);
    EXPECT_FALSE(g.Get<CP_LookAt_Move>().enabled()) << "no circling during a jump";
    const bool nextAnim = j.c;
    EXPECT_TRUE(j.animator->GetBool("Jump"));
    g.engine->input().QueuePointer(PointerAction::Up, kOpenScreen);
    g.Frames(3);
    g.Tap(kOpenScreen);  // during the jump
    EXPECT_EQ(j.c, nextAnim) << "a tap during a jump starts no other";
    for (int i = 0; i < 240 && j.d; ++i) g.Frames(1);

    EXPECT_EQ(g.Live().size(), before - 1);
    EXPECT_EQ(behind->childCount(), 1u) << "the second bubble on the ray stays";
    EXPECT_TRUE(behind->activeSelf());
    EXPECT_EQ(g.score(), j.addScoreEat);
    EXPECT_EQ(g.scene().Find("EatenMarks")->childCount(), 1u) << "the eaten donut's mark";
    const auto sounds = g.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "cpEat"), 1);
    EXPECT_TRUE(g.Get<CP_LookAt_Move>().enabled());
    EXPECT_FALSE(j.is_hit_Bubble_coll);
    // The coins fly one by one, then the score coin rings.
    g.Seconds(0.1);
    EXPECT_GT(g.FlyingCoins(), 0);
    g.Seconds(1.5);
    EXPECT_EQ(g.FlyingCoins(), 0) << "every flying coin is gone";
    const auto later = g.Sounds();
    EXPECT_EQ(std::count(later.begin(), later.end(), "addCoin"), 1);

    // The next jump plays the other animation.
    g.AimAt(g.Live()[2]);
    g.engine->input().QueuePointer(PointerAction::Down, kOpenScreen);
    g.Frames(1);
    EXPECT_TRUE(j.animator->GetBool("Jump2"));
}

TEST(CirclePig, BetweenJumpsNoBubbleIsInReach) {
    CpGame g;
    g.StartInGame();
    const std::size_t before = g.Live().size();
    g.Seconds(20);  // many laps round the ring
    EXPECT_EQ(g.Live().size(), before);
    // And the pet keeps to its circle.
    const float r0 = g.jump().gameObject()->transform().position().Length();
    g.Seconds(60);
    EXPECT_NEAR(g.jump().gameObject()->transform().position().Length(), r0, 0.01f);
}

TEST(CirclePig, HittingTheFlyCostsPointsAndLeavesTheDonutForALaterJump) {
    const struct {
        int score, after;
    } cases[] = {{25, 15}, {15, 0}, {5, 0}, {20, 10}};
    for (const auto& c : cases) {
        CpGame g;
        g.StartInGame();
        ASSERT_EQ(g.jump().minusScoreMuha, 10);
        GameObject* target = g.Live()[3];
        g.PutFlyOn(target);
        g.score() = c.score;
        g.AimAt(target);
        g.Sounds();
        g.JumpOnce();
        EXPECT_EQ(g.score(), c.after) << c.score;
        EXPECT_EQ(target->childCount(), 1u) << "the fly is gone, the donut stays";
        EXPECT_TRUE(target->activeSelf());
        EXPECT_EQ(g.muha().muhaObj, nullptr);
        const auto sounds = g.Sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "cpSwat"), 1);

        const std::size_t left = g.Live().size();
        g.AimAt(target);
        g.JumpOnce();
        const auto live = g.Live();  // the eaten bubble is freed: compared, never followed
        EXPECT_EQ(live.size(), left - 1);
        EXPECT_EQ(std::find(live.begin(), live.end(), target), live.end()) << "a later jump eats it";
        EXPECT_EQ(g.score(), c.after + g.jump().addScoreEat);
        // Swatted for good: no bubble ever holds more than its donut again.
        g.Seconds(3);
        for (GameObject* b : g.Live()) EXPECT_EQ(b->childCount(), 1u);
    }
}

TEST(CirclePig, TheFlyHopsWithEightBubblesAndLeavesForGoodWithSeven) {
    CpGame g;
    g.config.minigames->cp.startMoveTime = 0.5f;
    g.config.minigames->cp.timeForMove = 1;
    g.StartInGame();
    CP_Muha& m = g.muha();
    g.EatDownTo(8);
    g.Seconds(3);
    EXPECT_FALSE(m.b);
    ASSERT_NE(m.muhaObj, nullptr);
    GameObject* sitsOn = m.muhaObj->parent();
    ASSERT_NE(sitsOn, nullptr) << "it hops from bubble to bubble";
    EXPECT_EQ(sitsOn->parent(), &g.bubbles());
    EXPECT_EQ(sitsOn->childCount(), 2u);

    g.EatDownTo(7);
    g.Frames(1);
    EXPECT_TRUE(m.b);
    EXPECT_TRUE(m.loopAway);
    EXPECT_EQ(m.muhaObj->parent(), nullptr);
    EXPECT_LT(m.randAwayPos, int(m.goAwayPos.size()) - 1) << "never the last point";
    g.Seconds(20);
    EXPECT_FALSE(m.loopAway);
    EXPECT_EQ(m.muhaObj->parent(), nullptr) << "gone for good";
    const Vec3 away = m.goAwayPos[std::size_t(m.randAwayPos)]->transform().position();
    EXPECT_LT((m.muhaObj->transform().position() - away).Length(), 0.01f);
}

// A fly still to make its first move, or back from an absence, with one bubble left or none:
// it only ever picks a bubble that is there.
TEST(CirclePig, TheFlyNeverPicksAnEatenBubble) {
    CpGame g;
    g.StartInGame();
    CP_Muha& m = g.muha();
    g.EatDownTo(1);
    GameObject* last = g.Live()[0];
    m.b = true;           // gone for good, which a first move does not ask
    m.startMoveTime = 0;  // a late first move, now
    g.Frames(1);
    ASSERT_NE(m.muhaObj, nullptr);
    EXPECT_EQ(m.muhaObj->parent(), last);
    EXPECT_EQ(m.freePos, std::vector<GameObject*>{last});
    // The frame the last one goes, and every frame after.
    last->SetActive(false);
    g.scene().Destroy(last);
    m.Move();
    g.Frames(2);
    EXPECT_TRUE(m.freePos.empty());
    m.Move();
    g.Frames(2);
}

TEST(CirclePig, TheLastDonutShowsTheWinPanelOnceAndStopsTime) {
    CpGame g;
    g.StartInGame();
    CP_FinishGame& f = g.Get<CP_FinishGame>();
    g.EatDownTo(1);
    EXPECT_FALSE(f.YouWin->activeSelf());
    g.AimAt(g.Live()[0]);
    g.JumpOnce();
    EXPECT_TRUE(g.Live().empty());
    EXPECT_TRUE(f.YouWin->activeSelf());
    EXPECT_TRUE(f.a);
    EXPECT_EQ(g.engine->time().timeScale, 0);
    EXPECT_EQ(f.YouWin->Find("Card/ScoreTextWin")->GetComponent<Text>()->text, std::to_string(g.score()));
    f.YouWin->SetActive(false);
    g.Frames(5);
    EXPECT_FALSE(f.YouWin->activeSelf()) << "once";
    // The panel takes every press: a tap on it starts no jump.
    g.engine->time().timeScale = 1;
    for (int i = 0; i < 240 && g.jump().d; ++i) g.Frames(1);
    f.YouWin->SetActive(true);
    g.Tap(kOpenScreen);
    EXPECT_FALSE(g.jump().d);
}

// What each finish operation writes, whether it flushes before leaving, where it goes and the
// time scale it leaves at once (the loading screen holds time until home starts it again).
TEST(CirclePig, EachFinishOperationHandsBackItsRow) {
    const struct {
        const char* op;
        int score, flag, mission, happiness;  // -1: not written
        const char* next;                     // "" stays
        float timeScale;
    } rows[] = {
        {"ClaimCoinsWin", 30, 1, 1, 20, "Wumple", 0},
        {"ClaimExit", 30, 1, -1, -1, "Wumple", 0},
        {"Exit", -1, -1, 0, -1, "Wumple", 0},
        {"SaveScoreCP", 30, 1, -1, -1, "", 1},
        {"PlayAgain", -1, -1, -1, -1, "CirclePig", 1},
        {"ExitCPGame", -1, -1, -1, -1, "Wumple", 0},
    };
    for (const auto& r : rows) {
        CpGame g;
        g.SaveStage(4);
        g.StartInGame();
        g.score() = 30;
        g.Freeze();  // as under a panel
        g.journal->journal.clear();
        auto& cp = g.Get<CP_FinishGame>();
        const std::string op = r.op;
        if (op == "ExitCPGame")
            g.Get<CP_Score>().ExitCPGame();
        else if (op == "ClaimCoinsWin") cp.ClaimCoinsWin();
        else if (op == "ClaimExit") cp.ClaimExit();
        else if (op == "Exit") cp.Exit();
        else if (op == "SaveScoreCP") cp.SaveScoreCP();
        else if (op == "PlayAgain") cp.PlayAgain();
        const auto& j = g.journal->journal;
        const auto written = [&](const char* key) { return std::find(j.begin(), j.end(), key) != j.end(); };
        for (const auto& [key, want] : {std::pair{"CP_Score", r.score}, std::pair{"CP_isFinishGame", r.flag},
                                        std::pair{"cpCountMission", r.mission}, std::pair{"game_happiness", r.happiness}}) {
            EXPECT_EQ(written(key), want >= 0) << r.op << " " << key;
            if (want >= 0) {
                EXPECT_EQ(g.prefs->GetInt(key), want) << r.op << " " << key;
            }
        }
        if (!j.empty()) {
            EXPECT_EQ(j.back(), "<flush>") << r.op;
        }
        EXPECT_EQ(g.engine->time().timeScale, r.timeScale) << r.op;
        EXPECT_EQ(g.engine->scenes().isLoading(), std::string(r.next) != "") << r.op;
        // Home through the loading screen, but for the way out that skips it.
        if (std::string(r.next) == "Wumple") {
            EXPECT_EQ(g.Get<Loading>().progressBar->activeSelf(), op != "ExitCPGame") << r.op;
        }
        g.Frames(10);
        EXPECT_EQ(g.scene().name(), *r.next ? r.next : "CirclePig") << r.op;
        if (*r.next) {
            EXPECT_EQ(g.engine->time().timeScale, 1) << r.op << ": time runs where it arrives";
        }
    }
}

// A win claimed with its button is paid at home: coins, happiness, the mission's count.
TEST(CirclePig, AClaimedWinIsPaidAtHome) {
    CpGame g;
    g.SaveStage(4, 60);
    g.Start();
    g.Frames(3);
    const int balance = g.Get<ScoreCoinsMain>().scoreMainInt;
    g.PickGame(kCirclePig);
    g.Seconds(0.5);
    ASSERT_EQ(g.scene().name(), "CirclePig");
    g.EatDownTo(1);
    g.AimAt(g.Live()[0]);
    g.JumpOnce();
    const int won = g.score();
    ASSERT_GT(won, 0);
    Vec2 claim;
    ASSERT_TRUE(app::ScreenPositionOf(*g.Get<CP_FinishGame>().YouWin->Find("Card/Claim"), claim));
    g.Tap(claim);
    for (int i = 0; i < 30 && g.scene().name() != "Wumple"; ++i) g.Frames(1);
    ASSERT_EQ(g.scene().name(), "Wumple");
    g.Frames(3);
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, balance + won);
    EXPECT_NEAR(g.pet().happiness, 80, 1);
    EXPECT_EQ(g.Get<ManagerMissions>().Count(MissionGoal::Cp), 1);
    EXPECT_EQ(g.prefs->GetInt("CP_isFinishGame"), 0);
    EXPECT_EQ(g.engine->time().timeScale, 1);
}

// "Play again" on the win panel saves first: the next round starts with those points, and they
// are paid once, when claimed. A damaged score counts as none.
TEST(CirclePig, AReplayCarriesTheSavedScore) {
    CpGame g;
    g.StartInGame();
    g.score() = 35;
    Vec2 again;
    g.Get<CP_FinishGame>().YouWin->SetActive(true);
    ASSERT_TRUE(app::ScreenPositionOf(*g.Get<CP_FinishGame>().YouWin->Find("Card/PlayAgain"), again));
    g.Tap(again);
    g.Frames(10);
    ASSERT_EQ(g.scene().name(), "CirclePig");
    g.Frames(1);
    EXPECT_EQ(g.score(), 35) << "the reset runs before the carry";
    EXPECT_EQ(g.prefs->GetInt("CP_isFinishGame"), 0);
    EXPECT_FALSE(g.Get<CP_FinishGame>().YouWin->activeSelf());

    g.prefs->SetInt("CP_Score", -50);
    g.prefs->SetInt("CP_isFinishGame", 1);
    g.Get<CP_FinishGame>().PlayAgain();
    g.Frames(10);
    EXPECT_EQ(g.score(), 0);
}

}  // namespace
