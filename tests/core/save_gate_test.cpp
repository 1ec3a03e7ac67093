// A save holds only what was loaded or changed by play: no way out of the game, however early,
// writes a component's defaults over the player's progress, and a part of the house that was
// never shown keeps what it had.
#include <gtest/gtest.h>

#include <map>

#include "core/SaveAllPrefs.h"
#include "tests/core/MainSceneFixture.h"

namespace wumple::testing {
namespace {

using Saved = std::map<std::string, PrefsEntry>;

Saved Snapshot(const PrefsStore& prefs) {
    Saved out;
    for (const PrefsEntry& e : prefs.Entries()) out.emplace(e.key, e);
    return out;
}

// A stage-4 pet asleep with coins, droppings and a full larder: every persistent component has a
// value here that differs from its default.
void SaveEverything(MainGame& g, bool asleep) {
    g.SaveStage(4, 80);
    PrefsStore& p = *g.prefs;
    p.SetFloat("_hunger", 89);
    p.SetFloat("_toilet", 20);  // below the need to go, so the droppings are counted again at start
    p.SetFloat("ageFloat", 50);
    p.SetFloat("_generalTime", 5000);
    p.SetInt("MainScore", 123);
    p.SetInt("KolvoKaka", 4);
    p.SetInt("IsSleep", asleep ? 1 : 0);
    p.SetInt("isNeedToKitchen", 1);
    p.SetFloat("HospitalStay", 12);  // a paid stay under way
    p.SetString("HospitalStayTime", g.clock.Now().ToString());
    for (const char* food : {"apple", "carrot", "bread", "cheese", "milk", "watermelon", "icecream", "cake"})
        p.SetInt(std::string("product") + food, 7);
}

// Every stored value is still there; floats may have drained by the frames that ran.
void ExpectKept(const Saved& before, const PrefsStore& after, const std::string& why, float drift) {
    const Saved now = Snapshot(after);
    for (const auto& [key, was] : before) {
        auto it = now.find(key);
        ASSERT_NE(it, now.end()) << why << ": " << key << " is gone";
        if (was.type == PrefsType::Float)
            EXPECT_NEAR(std::stof(it->second.value), std::stof(was.value), drift) << why << ": " << key;
        else
            EXPECT_EQ(it->second.value, was.value) << why << ": " << key;
    }
}

TEST(SaveGate, NoWayOutBeforeTheFirstFrameWritesAnything) {
    for (const char* way : {"quit", "pause", "focus loss", "pause then quit"}) {
        MainGame g;
        SaveEverything(g, true);
        const Saved before = Snapshot(*g.prefs);
        g.Start();  // built, Awake has run, no frame yet
        const std::string w = way;
        if (w == "pause" || w == "pause then quit") g.engine->Pause(true);
        if (w == "focus loss") g.engine->Focus(false);
        g.Stop();
        EXPECT_EQ(Snapshot(*g.prefs).size(), before.size()) << way;
        ExpectKept(before, *g.prefs, way, 0);
    }
}

TEST(SaveGate, PartsOfTheHouseNeverShownKeepTheirValues) {
    // Awake, the pet starts in the living room: the kitchen's food row is never shown.
    for (const char* way : {"quit", "SaveAllPrefsAll", "pause"}) {
        MainGame g;
        SaveEverything(g, false);
        const Saved before = Snapshot(*g.prefs);
        g.Start();
        g.Frames(30);
        const std::string w = way;
        if (w == "quit") g.engine->Quit();
        if (w == "SaveAllPrefsAll") g.Get<SaveAllPrefs>().SaveAllPrefsAll();
        if (w == "pause") g.engine->Pause(true);
        ExpectKept(before, *g.prefs, way, 0.5f);
        EXPECT_EQ(g.prefs->GetInt("productapple"), 7) << way;
        g.engine.reset();
    }
}

}  // namespace
}  // namespace wumple::testing
