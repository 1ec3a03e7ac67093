// Sickness and the hospital in the real main scene, driven by taps on the buttons on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/ScriptRunner.h"
#include "core/ElapsedSeconds.h"
#include "core/MainSceneFixture.h"
#include "pet/Bedroom.h"
#include "pet/DayNight.h"
#include "pet/GameSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/TempDir.h"
#include "platform/ui/Text.h"
#include "rooms/ChangeRoom.h"
#include "rooms/HospitalMove.h"
#include "rooms/SickMenu.h"
#include "tutorial/TutorialNeedHospital.h"
#include "tutorial/TutorialWumple.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// Indices into ChangeRoom::Rooms, the same numbers Shown() returns; index 1 has no name here and
// appears as a bare 1 in the any-room test.
constexpr int kKitchen = 0, kBedroom = 2, kHospital = 3, kLiving = 4;

// Matches the whole clip name anywhere in the list, ignoring order and repeats. A caller that
// checks two clips keeps one result of Sounds() and asks twice.
bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// Drives the sickness flow through the buttons: Begin writes a save and starts the game, Buy pays
// for a stay, about 0.6 s of frames brings the pet to the ward, and UntilHome runs the stay out.
// The accessors look their component up at each call and store nothing, so they can be used again
// after the engine has been replaced within a test.
struct HospitalGame : MainGame {
    SickMenu& menu() { return Get<SickMenu>(); }
    HospitalMove& stay() { return Get<HospitalMove>(); }
    int& coins() { return Get<ScoreCoinsMain>().scoreMainInt; }
    GameObject& Obj(const char* path) {
        GameObject* o = scene().Find(path);
        // EXPECT rather than ASSERT, because gtest's fatal macros return without a value and this
        // function has to return a reference.
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Lists the active rooms in ascending order, so comparing with a one-element vector checks two
    // things at once: that room is on and the others are off. Two rooms left on would give {3, 4}
    // and fail.
    std::vector<int> Shown() {
        std::vector<int> out;
        const auto& rooms = Get<ChangeRoom>().Rooms;
        for (std::size_t k = 0; k < rooms.size(); ++k)
            if (rooms[k]->activeSelf()) out.push_back(static_cast<int>(k));
        return out;
    }
    GameObject* PetModel() { return age().PlayerStages[static_cast<std::size_t>(age().age)]; }

    // The save and the balance go in before Start, so the game loads them as a returning player's.
    // The sounds of the first two frames are dropped, so that later checks are about the taps.
    void Begin(int stage, int balance, bool tutorialFinished = true) {
        SaveStage(stage, 20, tutorialFinished);
        prefs->SetInt("MainScore", balance);
        Start();
        Frames(2);
        Sounds();
    }
    // A failed ASSERT leaves this helper without tapping, but not the test that called it; the
    // test goes on and its later checks run too.
    void TapObject(GameObject& o) {
        Vec2 p;
        ASSERT_TRUE(app::ScreenPositionOf(o, p)) << o.Path();
        Tap(p);
    }
    // Frames until the stay is over; the game seconds it took.
    double UntilHome() {
        int frames = 0;
        // Returns 0 at once when no stay is running. The cap of 100000 frames keeps a stay that
        // does not end from hanging the run; the large result then fails the caller's comparison.
        while (stay().isTimer && frames < 100000) {
            Frames(1);
            ++frames;
        }
        return frames * dt;
    }
    void TapSick() { TapObject(Obj("Canvas/SickButtons/ButtonSick")); }
    void TapYes() { TapObject(Obj("Canvas/SickMenu/Yes")); }
    // Sick button first, because it opens the panel that holds Yes. On return the coins are gone
    // but the ward is not open yet: the stay begins after a short pause.
    void Buy() {
        TapSick();
        TapYes();
    }
    // TimerHospital counts up from 0, so with a stay of 20 s and 5 s on the timer 15 s are left.
    float Left() { return stay().timeInHospital - stay().TimerHospital; }
    bool PetInBed() {
        const Vec3 bed = stay().hospitalBedPoint->transform().position();
        return (PetModel()->transform().position() - bed).Length() < 1e-3f;
    }
};

constexpr float kStay = 20;  // the stay's length in the tests below

// Back in the ward for what is left of a stay, or home cured when it ran out meanwhile; the
// coins are the ones paid before quitting, never taken again.
TEST(MainHospital, AStayCutShortByQuittingGoesOnAtTheNextStartOrEndsCuredAndIsPaidOnce) {
    // Each stay is 20 s and is broken off at about 5 s, leaving 15. Five seconds away leave 10;
    // sixty are more than the 15 left, so the pet is home and cured; a clock set back counts as no
    // time away and leaves 15. For the row that ends at home, left is not read.
    struct Case {
        const char* what;
        int64_t away;
        bool inWard;
        float left;  // seconds left of the stay on return
    } cases[] = {
        {"back 5 s later", 5, true, 10},
        {"back after a minute", 60, false, 0},
        {"clock set back an hour", -3600, true, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HospitalGame g;
        g.config.main->timeInHospital = kStay;
        // The 7 coins over the price are what must remain through the restart; a second charge or
        // a refund would change them.
        const int price = ShippedTuning().sickPrice;
        g.Begin(4, price + 7);
        g.Buy();
        g.Seconds(0.6);
        while (g.stay().TimerHospital < 5) g.Frames(1);
        // Shows that the cure has not come during the stay, so a value of 100 after the restart
        // must come from the stay having run out.
        ASSERT_LT(g.pet().sick, 100);
        // Drops the till sound of the purchase, which would otherwise make the check for a second
        // payment fail.
        g.Sounds();

        g.Restart(c.away);
        g.Frames(1);
        EXPECT_EQ(g.coins(), 7);
        EXPECT_FALSE(g.menu().sickMenu->activeSelf()) << "no price asked again";
        EXPECT_FALSE(Played(g.Sounds(), "kassa"));
        if (!c.inWard) {
            EXPECT_FALSE(g.stay().isTimer);
            EXPECT_EQ(g.Shown(), std::vector<int>{kLiving});
            EXPECT_NEAR(g.pet().sick, 100, 0.01) << "the pet's catch-up must not undo the cure";
            EXPECT_TRUE(g.Obj("Canvas/SickButtons").activeSelf());
            // The key is looked at after Stop, so a save made on the way out cannot have written
            // the finished stay back.
            g.Stop();
            EXPECT_FALSE(g.prefs->HasKey(HospitalMove::kStayKey)) << "the stay is over for good";
            continue;
        }
        ASSERT_TRUE(g.stay().isTimer);
        // The tolerance of two frames covers the time the stay has already run since the restart.
        EXPECT_NEAR(g.Left(), c.left, 2 * g.dt);
        EXPECT_EQ(g.Shown(), std::vector<int>{kHospital});
        EXPECT_TRUE(g.PetInBed());
        EXPECT_TRUE(g.Get<DayNight>().isDay);
        EXPECT_TRUE(g.Get<GameSound>().HospitalAudioSource->isPlaying());
        EXPECT_FALSE(g.Obj("Canvas/SickButtons").activeSelf()) << "no second stay offered";
        EXPECT_TRUE(g.Obj("Canvas/HospitalStay").activeInHierarchy());

        EXPECT_NEAR(g.UntilHome(), c.left, 2 * g.dt);
        EXPECT_EQ(g.Shown(), std::vector<int>{kLiving});
        EXPECT_NEAR(g.pet().sick, 100, 0.01);
        EXPECT_EQ(g.coins(), 7);
        g.Stop();
        EXPECT_FALSE(g.prefs->HasKey(HospitalMove::kStayKey));
    }
}

// The paid balance and the stay it bought are on disk the moment the coins go, so a game killed
// in the next instant (no save on the way out) still has the stay and no refund.
TEST(MainHospital, AGameKilledRightAfterPayingKeepsBothTheStayAndThePayment) {
    // Declared before the game, so it is destroyed after it: the directory outlives the store that
    // keeps its files there.
    platform::testing::TempDir dir;
    HospitalGame g;
    g.config.main->timeInHospital = kStay;
    g.sqliteDir = dir.path;
    g.prefs = std::make_unique<SqlitePrefsStore>(dir.path, &g.log);
    // A balance of exactly the price leaves 0 after paying, so any refund would show as coins.
    const int price = ShippedTuning().sickPrice;
    g.SaveStage(4, 20);
    g.prefs->SetInt("MainScore", price);
    ASSERT_TRUE(g.prefs->Save());
    g.Start();
    g.Frames(2);
    g.Buy();

    g.engine.reset();  // killed: no quit, no pause
    g.clock.Advance(3);
    g.Start();
    g.Frames(1);
    EXPECT_EQ(g.coins(), 0);
    ASSERT_TRUE(g.stay().isTimer);
    // The game dies before the ward's timer has run, so nothing but the 3 s away is taken off: 20
    // - 3 = 17.
    EXPECT_NEAR(g.Left(), kStay - 3, 2 * g.dt) << "the whole stay, less the time away";
    EXPECT_EQ(g.Shown(), std::vector<int>{kHospital});
}

// A damaged save value neither takes a paid stay away nor hands out a free one.
TEST(MainHospital, ASavedStayThatMakesNoSenseIsReadSanelyAndNoSaveOfOneNeverCures) {
    // Stores refuse to write a NaN; this one hands one back as if a file had held it.
    struct NanStore : MemoryPrefsStore {
        // Replaces the float read for the stay's key alone; other keys, and the question whether a
        // key exists, still go to the in-memory store.
        float GetFloat(std::string_view key, float def) const override {
            return key == HospitalMove::kStayKey ? std::numeric_limits<float>::quiet_NaN()
                                                 : MemoryPrefsStore::GetFloat(key, def);
        }
    };
    // A missing key means no stay, so the pet is sick at home. A value below zero or not a number
    // counts as a stay that has run out, so the pet is cured. 1e30 is cut down to the full 20 s
    // and the pet is in the ward, not yet cured.
    struct Case {
        const char* what;
        bool saved;
        float value;
        bool nan;
        bool inWard, cured;
        float left;
    } cases[] = {
        {"no stay saved", false, 0, false, false, false, 0},
        {"below zero", true, -5, false, false, true, 0},
        {"not a number", true, 0, true, false, true, 0},
        {"longer than a stay", true, 1e30f, false, true, false, kStay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HospitalGame g;
        g.config.main->timeInHospital = kStay;
        LogCapture warnings;
        g.log.SetMinimumLevel(Log::Level::Warning);
        g.log.SetSink(warnings.sink());
        // The store is swapped before the key is set, so the key exists in the store that the game
        // will read.
        if (c.nan) g.prefs = std::make_unique<NanStore>();
        if (c.saved) {
            g.prefs->SetFloat(HospitalMove::kStayKey, c.value);
            // Stamped with the present time, so no time away is taken off and the result depends
            // on the damaged value alone.
            StampNow(*g.prefs, HospitalMove::kStayTimeKey, g.clock);
        }
        g.Begin(4, 100);
        EXPECT_EQ(g.coins(), 100);
        EXPECT_EQ(g.stay().isTimer, c.inWard);
        EXPECT_EQ(g.Shown(), std::vector<int>{c.inWard ? kHospital : kLiving});
        if (c.inWard) {
            EXPECT_NEAR(g.Left(), c.left, 3 * g.dt);
        }
        if (c.cured) {
            EXPECT_NEAR(g.pet().sick, 100, 0.1);
        } else {
            // Covers the pet in the ward as well: being there does not cure before the time is up.
            EXPECT_LT(g.pet().sick, 25);
        }
        const bool warned = std::any_of(warnings.lines.begin(), warnings.lines.end(),
                                        [](const std::string& l) { return l.find(HospitalMove::kStayKey) != std::string::npos; });
        // The rows that save a value all save a damaged one, so a warning naming the key is
        // expected exactly when something was saved.
        EXPECT_EQ(warned, c.saved) << "a damaged value is reported";
    }
}

TEST(MainHospital, TheExactPriceBuysAStayThatEndsHealthyInTheLivingRoomFromAnyRoom) {
    for (int from : {kKitchen, 1, kBedroom, kLiving}) {
        SCOPED_TRACE(from);
        HospitalGame g;
        const int price = ShippedTuning().sickPrice;
        // The lowest balance that may buy a stay; the test for too few coins starts one coin
        // lower, and together they pin the limit.
        g.Begin(4, price);
        g.Get<ChangeRoom>().ChangeRoomObj(from);
        if (from == kBedroom) g.Get<Bedroom>().IsSleep = true;  // night lights in the bedroom
        g.Frames(2);
        // The place of the model at home, kept to check at the end that the trip to the bed did
        // not leave it displaced.
        const Vec3 home = g.PetModel()->transform().localPosition;

        g.TapSick();
        ASSERT_TRUE(g.menu().sickMenu->activeSelf());
        EXPECT_EQ(g.menu().sickPriceText->text, std::to_string(price));
        EXPECT_TRUE(Played(g.Sounds(), "clickSound"));

        g.TapYes();
        EXPECT_EQ(g.coins(), 0);
        EXPECT_FALSE(g.menu().sickMenu->activeSelf());
        const auto paid = g.Sounds();
        EXPECT_TRUE(Played(paid, "clickSound"));
        EXPECT_TRUE(Played(paid, "kassa"));
        // Right after paying, the old room is still the one shown; the ward comes within the 0.6 s
        // that follow.
        EXPECT_EQ(g.Shown(), std::vector<int>{from}) << "the pause before the ward";

        g.Seconds(0.6);
        ASSERT_TRUE(g.stay().isTimer);
        EXPECT_EQ(g.Shown(), std::vector<int>{kHospital});
        EXPECT_TRUE(Played(g.Sounds(), "Hospital"));
        EXPECT_TRUE(g.Get<DayNight>().isDay);
        EXPECT_FALSE(g.Obj("Canvas/SickButtons").activeSelf());
        EXPECT_TRUE(g.Obj("Canvas/HospitalStay").activeInHierarchy());
        const Vec3 bed = g.stay().hospitalBedPoint->transform().position();
        EXPECT_LT((g.PetModel()->transform().position() - bed).Length(), 1e-3f) << "the pet lies in its bed";
        EXPECT_FALSE(g.Obj("PetBasket").activeSelf()) << "the basket stays at home";

        // The room buttons lie under the stay's card: no walking out of the ward.
        g.TapObject(g.Obj("Canvas/RoomButtons/Room_kitchen/Button"));
        EXPECT_EQ(g.Shown(), std::vector<int>{kHospital});
        EXPECT_LT(g.pet().sick, 100);

        // The stay lasts its tuned time; the frame that ends it shows the cure at once.
        const double before = g.stay().TimerHospital;
        // UntilHome counts from its own call, so the time already on the timer has to be added to
        // get the length of the whole stay.
        EXPECT_GT(before, 0);
        EXPECT_NEAR(before + g.UntilHome(), ShippedTuning().timeInHospital, 2 * g.dt);
        g.Frames(1);
        EXPECT_EQ(g.stay().TimerHospital, 0);
        EXPECT_EQ(g.Shown(), std::vector<int>{kLiving});
        EXPECT_NEAR(g.pet().sick, 100, 0.01);
        EXPECT_FALSE(g.Get<GameSound>().HospitalAudioSource->isPlaying()) << "the ward's beeping stays there";
        EXPECT_TRUE(g.Obj("Canvas/SickButtons").activeSelf());
        EXPECT_FALSE(g.Obj("Canvas/HospitalStay").activeSelf());
        EXPECT_LT((g.PetModel()->transform().localPosition - home).Length(), 1e-3f);
    }
}

TEST(MainHospital, TooFewCoinsTakeNothingAndLeaveThePanelOpen) {
    HospitalGame g;
    const int price = ShippedTuning().sickPrice;
    g.Begin(4, price - 1);
    g.TapSick();
    // Drops the click of the button that opened the panel, so the click found below belongs to
    // Yes.
    g.Sounds();
    g.TapYes();
    const auto sounds = g.Sounds();
    EXPECT_TRUE(Played(sounds, "clickSound"));
    EXPECT_TRUE(Played(sounds, "cancel"));
    EXPECT_FALSE(Played(sounds, "kassa"));
    EXPECT_EQ(g.coins(), price - 1);
    EXPECT_TRUE(g.menu().sickMenu->activeSelf());
    // Longer than the 0.6 s in which a paid stay begins, so a stay started late in spite of the
    // refusal would be seen.
    g.Seconds(1);
    EXPECT_FALSE(g.stay().isTimer);
    EXPECT_EQ(g.Shown(), std::vector<int>{kLiving});

    g.TapObject(g.Obj("Canvas/SickMenu/Close"));
    EXPECT_FALSE(g.menu().sickMenu->activeSelf());
    EXPECT_TRUE(Played(g.Sounds(), "clickSound"));
}

// The tutorial's button stands where the sickness button is; whichever the rules switch off
// does not react, and at the last stage neither does.
TEST(MainHospital, TheTutorialButtonDuringTheTutorialTheSickButtonAfterItNeitherAtTheLastStage) {
    // At stage 2 with the tutorial running only its button works, at stage 4 with it finished only
    // the sickness button, and at stage 13 neither.
    struct Case {
        int stage;
        bool tutorialFinished;
        bool sickReacts, tutorialReacts;
    };
    for (Case c : {Case{2, false, false, true}, Case{4, true, true, false}, Case{13, true, false, false}}) {
        SCOPED_TRACE(c.stage);
        HospitalGame g;
        g.Begin(c.stage, 1000, c.tutorialFinished);
        GameObject* tutorialObject = g.age().tutorialObject;
        TutorialNeedHospital* step = g.Get<TutorialWumple>().tutorialNeedHospital;

        g.TapSick();
        EXPECT_EQ(g.menu().sickMenu->activeSelf(), c.sickReacts);
        // Closes the panel in case the tap opened it, so the tutorial's button is tried from the
        // same state in each row.
        g.menu().sickMenu->SetActive(false);

        // The tutorial's hospital step shows its button.
        GameObject& tut = g.Obj("Canvas/SickButtons/ButtonForTutorial");
        // Switched on in every row, also where it must not work, and given a frame before the tap
        // so that the game's rules can act on it first.
        tut.SetActive(true);
        g.Frames(1);
        g.TapObject(tut);
        g.Seconds(0.6);
        EXPECT_EQ(g.stay().isTimer, c.tutorialReacts);
        if (!c.tutorialReacts) continue;
        EXPECT_EQ(g.coins(), 1000) << "the tutorial's trip is free";
        g.UntilHome();
        EXPECT_EQ(g.Shown(), std::vector<int>{kLiving});
        ASSERT_TRUE(tutorialObject->activeInHierarchy());
        // The step counts as done once the pet is back, which is why the check follows UntilHome.
        EXPECT_TRUE(step->isFinishHospital);
    }
}

}  // namespace
