// The real executable end to end: a pet left alone for half an hour comes back hungrier, every
// script line sees a started scene, and broken tuning stops the game before it starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/TempDir.h"

using wumple::platform::testing::ReadFile;
using wumple::platform::testing::TempDir;
using wumple::platform::testing::WriteFile;

namespace {

struct GameRun {
    int rc = -1;
    std::string out, err;
    // "T.f = v" lines of the output.
    std::map<std::string, std::string> values;
};

GameRun Wumple(const TempDir& dir, const std::string& args, const std::string& script) {
    const char* bin = std::getenv("WUMPLE_BINARY_DIR");
    EXPECT_NE(bin, nullptr) << "run through ctest";
    WriteFile(dir / "script", script);
    const std::string cmd = std::string(bin ? bin : ".") + "/app/wumple --headless --save-dir " + dir.path +
                            "/save " + args + " --script " + (dir / "script") + " >" + (dir / "out") + " 2>" +
                            (dir / "err");
    GameRun r;
    const int status = std::system(cmd.c_str());
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(dir / "out");
    r.err = ReadFile(dir / "err");
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (auto eq = line.find(" = "); eq != std::string::npos) r.values[line.substr(0, eq)] = line.substr(eq + 3);
    return r;
}

// Every "T.f = v" value of key, in output order.
std::vector<std::string> All(const GameRun& r, const std::string& key) {
    std::vector<std::string> out;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + " = ", 0) == 0) out.push_back(line.substr(key.size() + 3));
    return out;
}

TEST(Executable, HalfAnHourAwayDrainsTheNeeds) {
    TempDir dir;
    GameRun r = Wumple(dir, "", R"(frames 1
set AgePlayer.age 3
set TutorialWumple.FINISH_tutoial 1
frames 1
set Wumple.hunger 80
set Wumple.toilet 80
restart 1800
frames 1
get TimeGame.exitTime
get AgePlayer.age
get Wumple.hunger
get Wumple.toilet
get SpeedValueParam.timeNullHunger
)");
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_NEAR(std::stod(r.values["TimeGame.exitTime"]), 1800, 1) << r.out;
    EXPECT_EQ(r.values["AgePlayer.age"], "4") << "stage 3 lasts 10 minutes: it ran out while away";
    // Shipped tuning: a young pet's hunger empties in 240 minutes, its toilet in 264.
    const double band = std::stod(r.values["SpeedValueParam.timeNullHunger"]);
    ASSERT_EQ(band, 240 * 60);
    EXPECT_NEAR(std::stod(r.values["Wumple.hunger"]), 80 - 1800 * 100 / band, 0.1);
    EXPECT_NEAR(std::stod(r.values["Wumple.toilet"]), 80 - 1800 * 100 / (1.1 * band), 0.1);
}

TEST(Executable, EveryLineSeesAStartedScene) {
    // What a line sets is not overwritten by the scene loading its save: not on the first line,
    // not after a restart.
    TempDir dir;
    GameRun r = Wumple(dir, "", R"(set AgePlayer.age 4
set TutorialWumple.FINISH_tutoial 1
set Wumple.hunger 70
get Wumple.hunger
restart
set Wumple.toilet 80
get Wumple.toilet
get AgePlayer.age
)");
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.values["Wumple.hunger"], "70") << r.out;
    EXPECT_EQ(r.values["Wumple.toilet"], "80") << r.out;
    EXPECT_EQ(r.values["AgePlayer.age"], "4") << r.out;
}

TEST(Executable, AClockSetBackAndReturnedCreditsNoTimeAway) {
    // A day into the past, back to the present, then a real day: only the last start was away.
    TempDir dir;
    const std::string check = R"(frames 1
get TimeGame.exitTime
get AgePlayer.ageFloat
get AgePlayer.readyForNextStage
call Kaka.Count
)";
    GameRun r = Wumple(dir, "", R"(frames 1
set AgePlayer.age 3
set TutorialWumple.FINISH_tutoial 1
frames 1
set Wumple.hunger 80
set Wumple.toilet 10
restart -86400
)" + check + "restart 86400\n" + check + "restart 86400\n" + check);
    ASSERT_EQ(r.rc, 0) << r.err;
    const auto exits = All(r, "TimeGame.exitTime"), timers = All(r, "AgePlayer.ageFloat"),
               ready = All(r, "AgePlayer.readyForNextStage"), droppings = All(r, "Kaka.Count");
    ASSERT_EQ(exits.size(), 3u) << r.out;
    const char* starts[] = {"set back", "returned", "a real day later"};
    const double away[] = {0, 0, 86400};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(std::stod(exits[i]), away[i], 2) << starts[i];
        // Stage 3 lasts ten minutes: only a day away runs it out and leaves droppings.
        EXPECT_NEAR(std::stod(timers[i]), away[i], 5) << starts[i];
        EXPECT_EQ(ready[i], away[i] > 0 ? "1" : "0") << starts[i];
        EXPECT_EQ(droppings[i], away[i] > 0 ? "4" : "0") << starts[i];
    }
}

// The creature mode keeps its keys in a file of its own: its new game and its needs leave the
// pig's coins and needs alone, and the console's save commands see the creature's file.
TEST(Executable, TheCreatureSceneKeepsItsOwnSave) {
    TempDir dir;
    GameRun pig = Wumple(dir, "", R"(set AgePlayer.age 4
set TutorialWumple.FINISH_tutoial 1
set ScoreCoinsMain.scoreMainInt 30
set Wumple.hunger 70
)");
    ASSERT_EQ(pig.rc, 0) << pig.err;
    GameRun creature = Wumple(dir, "--scene Creature", R"(call ZB_NewGame.NewGame
set ZB_Tutorial.isFinish 1
set ZB_Wumple.hunger 12
restart
get ZB_ScoreCoinsMain.scoreMainInt
get ZB_Wumple.hunger
prefs get MainScore
scene
)");
    ASSERT_EQ(creature.rc, 0) << creature.err;
    EXPECT_EQ(creature.values["ZB_ScoreCoinsMain.scoreMainInt"], "100") << creature.out;
    EXPECT_NEAR(std::stod(creature.values["ZB_Wumple.hunger"]), 12, 0.1) << creature.out;
    EXPECT_NE(creature.out.find("MainScore int 100"), std::string::npos) << creature.out;
    EXPECT_EQ(creature.values["scene"], "Creature");
    GameRun back = Wumple(dir, "", "get ScoreCoinsMain.scoreMainInt\nget Wumple.hunger\n");
    ASSERT_EQ(back.rc, 0) << back.err;
    EXPECT_EQ(back.values["ScoreCoinsMain.scoreMainInt"], "30") << back.out;
    EXPECT_NEAR(std::stod(back.values["Wumple.hunger"]), 70, 0.1) << back.out;
}

TEST(Executable, BrokenTuningStopsTheGameWithTheFileAndLine) {
    TempDir dir;
    WriteFile(dir / "bad.toml", "[needs]\ntimeNull_2_4 = 100\ntimeNull_5_7 = \"slow\"\n");
    GameRun r = Wumple(dir, "--tuning " + (dir / "bad.toml"), "frames 1\n");
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find(dir / "bad.toml" + ":3: needs.timeNull_5_7 must be a number"), std::string::npos) << r.err;
}

}  // namespace
