// The tuning files: the shipped and the quick one check out; a broken one is refused with the
// file, the line and what is wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/data/DataFile.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StoreBuilder.h"
#include "scenes/StoreCatalogue.h"

using namespace wumple;

namespace {

// Checks that tuning text is either accepted or refused with the right file, line and message. A
// refusal test usually takes the shipped text, swaps one piece with Replace, parses the result,
// gives the table to a reader and compares the start of the error with what it expects. The
// expected line is one plus the newlines before the first match in the changed text, so moving
// lines in the shipped file breaks nothing. The shipped text must still hold each searched piece
// exactly, so changing such a value there means changing its case too. The quick-file checks need
// WUMPLE_SOURCE_DIR set.
int LineOf(const std::string& text, const std::string& needle) {
    auto at = text.find(needle);
    EXPECT_NE(at, std::string::npos) << needle;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// One change to the shipped text and the refusal it must cause, for ExpectEachRefused. The first
// three strings are compared or searched exactly, spaces included.
struct BrokenCase {
    // Only the first match of `from` is replaced, so it must be long enough to hit the right key
    // first.
    std::string from, to;
    // The start of the message after the "file:line: " part; the real error may go on beyond it.
    std::string message;
    // Searched in the changed text, not the shipped one, and its first match counts. It can
    // therefore be the new spelling, such as "holes = 6", when the bare key could match elsewhere.
    std::string lineOf;  // the text whose line the error points at
};

// Each case, put into the shipped tuning, is refused by `read` with its line and message.
template <class Read>
void ExpectEachRefused(const std::vector<BrokenCase>& cases, Read read);

// Swaps the first match only and works on its own copy, so the caller's good text serves the next
// case unchanged. A missing `from` is recorded as a failure and the text comes back as it was; the
// reader would then accept it, and the case fails there as well.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(Tuning, TheShippedAndTheQuickFilesCheckOut) {
    GameConfig shipped;
    std::string error;
    // Stops the test on failure, because shipped.main is dereferenced just below.
    ASSERT_TRUE(LoadGameConfig("", shipped, error)) << error;
    EXPECT_EQ(shipped.tuningSource, "data/tuning.toml");
    const MainTuning& t = *shipped.main;
    // Bounds instead of exact values let the shipped numbers be rebalanced within them:
    // timeNull_2_4 is 240 there and only has to reach 120.
    EXPECT_GE(t.timeNull_2_4, 120) << "hunger empties over hours";
    EXPECT_LE(t.stageMinutes[0], 10) << "the first stage passes in minutes";
    EXPECT_GE(t.stageMinutes[10], 120) << "later stages take hours";
    EXPECT_EQ(t.amounts.size(), 11u);
    EXPECT_EQ(t.wardrobe, "stage");
    EXPECT_EQ(t.album, "memories");

    // getenv gives null when the variable is unset, and building a std::string from null is
    // undefined, so the assertion has to come before the path is put together.
    const char* src = std::getenv("WUMPLE_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    GameConfig quick;
    ASSERT_TRUE(LoadGameConfig(std::string(src) + "/data/quick.toml", quick, error)) << error;
    // Goes over the whole list, so a single stage left at its long shipped time fails the test.
    for (float minutes : quick.main->stageMinutes) EXPECT_LE(minutes, 1.0f) << "quick stages last at most a minute";
    // Compared with the shipped value rather than a fixed number; `t` still refers to the config
    // loaded first.
    EXPECT_LT(quick.main->timeInHospital, t.timeInHospital) << "a quick stay is short";
}

TEST(Tuning, ABrokenValueNamesItsLine) {
    const std::string good(ShippedTuningText());
    // A removed key has no line of its own, so its case points at the table's header: without
    // timeNull_8 the error is at "[needs]". The tiny values pass a plain above-zero check as
    // doubles. As a float 1e-300 becomes 0, while 1e-39 survives, but 1 / 1e-39 = 1e39 is beyond
    // the largest float, about 3.4e38, so a rate made from it is infinite.
    struct Case {
        std::string from, to;
        std::string message;
        std::string lineOf;  // the text whose line the error points at
    } cases[] = {
        {"timeNull_8 = 480.0", "", "[needs] has no timeNull_8", "[needs]"},
        {"timeNull_2_4 = 240.0", "timeNull_2_4 = \"fast\"", "needs.timeNull_2_4 must be a number", "timeNull_2_4 ="},
        {"HungerNorm = 20.0", "HungerNorm = 100",
         "needs.HungerNorm must be at least 0 and below 100 need points, got 100", "HungerNorm ="},
        {"age7 = 90.0", "age7 = 0", "age.age7 must be above 0 and at most 525600 minutes, got 0", "age7 ="},
        {"eggTaps = 8", "eggTaps = 2.5", "age.eggTaps must be a whole number", "eggTaps ="},
        {"eggTaps = 8", "eggTaps = 0", "age.eggTaps must be from 1 to 100, got 0", "eggTaps ="},
        {"age14 = 720.0", "age14 = 720.0\nage15 = 1.0", "unknown key age.age15", "age15"},
        {"AddToiletCount = 30.0", "AddToiletCount = -1", "amounts.AddToiletCount must be at least 0", "AddToiletCount"},
        {"[amounts]", "[amount]", "unknown key .amount", "[amount]"},
        {"timeToKaka = 1800.0", "timeToKaka = 0", "toilet.timeToKaka must be above 0", "timeToKaka ="},
        {"countCoin = 3 ", "countCoin = 2.5 ", "bedroom.countCoin must be a whole number", "countCoin ="},
        {"sickPrice = 25", "sickPrice = -1", "hospital.sickPrice must be from 0 to 100000, got -1", "sickPrice ="},
        {"timeInHospital = 20.0", "timeInHospital = 0", "hospital.timeInHospital must be above 0", "timeInHospital ="},
        // Above 0, yet 0 as a float, or so near it that the rates made from it are infinite.
        {"timeNull_2_4 = 240.0", "timeNull_2_4 = 1e-300",
         "needs.timeNull_2_4 is too small, got 1e-300: the rate made from it is not a finite number", "timeNull_2_4 ="},
        {"timeNull_8 = 480.0", "timeNull_8 = 1e-39", "needs.timeNull_8 is too small, got 1e-39", "timeNull_8 ="},
        {"timeFor_0_Stage = 3.0", "timeFor_0_Stage = 1e-40", "age.timeFor_0_Stage is too small", "timeFor_0_Stage ="},
        {"timeToKaka = 1800.0", "timeToKaka = 1e-300", "toilet.timeToKaka is too small", "timeToKaka ="},
        {"wardrobe = \"stage\"", "wardrobe = \"hats\"", "rewards.wardrobe must be \"stage\" or \"reward\"",
         "wardrobe ="},
        {"album = \"memories\"", "album = 3", "rewards.album must be \"memories\" or \"polaroid\"", "album ="},
        {"speed = 0.04 ", "speed = 0 ", "tutorial.speed must be above 0", "speed = 0 "},
        {"finalTutRewInt = 100 ", "finalTutRewInt = -1 ", "tutorial.finalTutRewInt must be from 0 to 1000000, got -1",
         "finalTutRewInt ="},
        {"readyMission = false", "readyMission = 1", "tutorial.readyMission must be true or false", "readyMission ="},
        // The toys' coins, the gift foods' records and the last stage's reactions.
        {"coinCount = 2     # the bath", "coinCount = -1    # the bath", "toys.Utka.coinCount must be from 0 to 1000, got -1", "coinCount = -1"},
        {"waitTime = 20.0", "waitTime = 0", "toys.Utka.waitTime must be above 0", "waitTime = 0"},
        {"countCoin = 2     # the teddy", "countCoin = -3    # the teddy", "toys.TeddyPig.countCoin must be from 0 to 1000, got -3",
         "countCoin = -3"},
        {"food = \"soda\"", "food = \"pickle\"", "giftFoods.food must be \"beans\" or \"soda\"", "food = \"pickle\""},
        {"otrizhka = true", "otrizhka = 1", "giftFoods.otrizhka must be true or false", "otrizhka = 1"},
        {"timeTouch = [2.0, 1.5, 1.8]", "timeTouch = [2.0, 1.5]",
         "pig8.TouchPig8, pig8.touchSound and pig8.timeTouch must have one entry per reaction, got 3, 3 and 2", "timeTouch ="},
    };
    for (const Case& c : cases) {
        // Every case starts again from the good text, so one broken value never hides or causes
        // another's error.
        const std::string text = Replace(good, c.from, c.to);
        std::string error;
        auto table = platform::ParseDataText(text, "bad.toml", error);
        // The changed text must still be valid TOML: timeNull_2_4 = "fast" parses well as a
        // string, and it is the reader that has to refuse it. A parse failure ends the test here,
        // since the table is dereferenced next.
        ASSERT_TRUE(table) << error;
        EXPECT_FALSE(ReadMainTuning(*table, "bad.toml", error)) << c.to;
        // Counted in the changed text because a case may add a line: age15 exists only after the
        // replacement, one line below age14.
        const std::string where = "bad.toml:" + std::to_string(LineOf(text, c.lineOf)) + ": ";
        // rfind with position 0 tests only whether the error starts with this text, so the case
        // need not spell out the whole message.
        EXPECT_EQ(error.rfind(where + c.message, 0), 0u) << "got: " << error;
    }
    std::string error;
    auto table = platform::ParseDataText("[needs]\ntimeNull_2_4 = 1\n", "short.toml", error);
    ASSERT_TRUE(table);
    EXPECT_FALSE(ReadMainTuning(*table, "short.toml", error));
    EXPECT_EQ(error.rfind("short.toml:1: [needs] has no timeNull_5_7", 0), 0u) << error;
    GameConfig none;
    // With no text there is no line to name, so the error holds only the path and the reason, and
    // is compared whole.
    EXPECT_FALSE(LoadGameConfig("/nonexistent/tuning.toml", none, error));
    EXPECT_EQ(error, "/nonexistent/tuning.toml: cannot be read");
}

// The store step's coin gift must buy every room's first wallpaper: a smaller one names the room.
TEST(Tuning, TheTutorialsCoinGiftBuysEveryFirstWallpaper) {
    // 19 is one coin short of the price that decides the check; the 20 set further down is just
    // enough.
    const std::string text = Replace(std::string(ShippedTuningText()), "claimCoinInt = 30", "claimCoinInt = 19");
    std::string error;
    auto table = platform::ParseDataText(text, "bad.toml", error);
    ASSERT_TRUE(table) << error;
    // 19 is a valid number on its own, so reading succeeds. Only the comparison with the store's
    // prices can refuse it, which is why that check is a separate call made after reading.
    auto tuning = ReadMainTuning(*table, "bad.toml", error);
    ASSERT_TRUE(tuning) << error;
    const StoreCatalogue store = main_scene::ShippedStoreCatalogue();
    EXPECT_FALSE(CheckTutorialCoins(*tuning, store, "bad.toml", error));
    EXPECT_EQ(error.rfind("bad.toml:" + std::to_string(LineOf(text, "claimCoinInt =")) +
                              ": tutorial.claimCoinInt (19) must buy the kitchen's first wallpaper",
                          0),
              0u)
        << error;
    // Changed in the struct without parsing again, so the same store and tuning differ by this one
    // coin.
    tuning->claimCoinInt = 20;
    EXPECT_TRUE(CheckTutorialCoins(*tuning, store, "bad.toml", error)) << error;
}

// The creature mode's tables: each value missing, mistyped or out of range names its line.
TEST(Tuning, ABrokenCreatureValueNamesItsLine) {
    const std::string good(ShippedTuningText());
    // Several cases sit right at a limit: coinNo = 6 is one below the lowest allowed 7, and
    // needExperience2lev = 0 is one below 1. The renamed table is reported as an unknown key at
    // its new header.
    struct Case {
        std::string from, to;
        std::string message;
        std::string lineOf;
    } cases[] = {
        {"timeNull_1 = 240.0", "timeNull_1 = 0",
         "creature.ZB_SpeedValueParam.timeNull_1 must be above 0 and at most 525600 minutes, got 0", "timeNull_1 ="},
        {"needDevelopmentLev2 = 250.0", "needDevelopmentLev2 = -1",
         "creature.ZB_Development.needDevelopmentLev2 must be above 0", "needDevelopmentLev2 ="},
        {"needExperience2lev = 150", "needExperience2lev = 0",
         "creature.ZB_Experience.needExperience2lev must be from 1 to 1000000, got 0", "needExperience2lev ="},
        {"coinNo = 7 ", "coinNo = 6 ", "creature.ZB_GetCoins.coinNo must be from 7 to 30, got 6", "coinNo = 6"},
        {"hunger = 100.0", "hunger = 120.0",
         "creature.ZB_Wumple.hunger must be at least 0 and at most 100 need points, got 120", "hunger = 120"},
        {"speedHappy = 5.0", "speedHappy = \"fast\"", "creature.ZB_TouchHappy.speedHappy must be a number", "speedHappy ="},
        {"addCoinLev3 = 300", "addCoinLev3 = 2.5", "creature.Levels.addCoinLev3 must be a whole number", "addCoinLev3 ="},
        {"needOutTime = 8.0 ", "", "[creature.SP_WalkOut] has no needOutTime", "[creature.SP_WalkOut]"},
        {"[creature.ZB_TouchHappy]", "[creature.ZB_Touch]", "unknown key creature.ZB_Touch", "[creature.ZB_Touch]"},
    };
    for (const Case& c : cases) {
        const std::string text = Replace(good, c.from, c.to);
        std::string error;
        auto table = platform::ParseDataText(text, "bad.toml", error);
        ASSERT_TRUE(table) << error;
        // Both readers get the same table. The main reader must accept it even with a creature
        // table misspelt, so the refusal that follows can come only from the creature reader.
        EXPECT_TRUE(ReadMainTuning(*table, "bad.toml", error)) << "the pet's values are not the creature's business";
        EXPECT_FALSE(ReadCreatureTuning(*table, "bad.toml", error)) << c.to;
        const std::string where = "bad.toml:" + std::to_string(LineOf(text, c.lineOf)) + ": ";
        EXPECT_EQ(error.rfind(where + c.message, 0), 0u) << "got: " << error;
    }
    // A file without the creature's tables does not start.
    std::string error;
    // Cuts the shipped text at the heading comment of the creature part, so the creature tables
    // have to stay below that heading. If the heading were reworded, find would return npos,
    // substr would keep the whole text, and the refusal expected below would fail.
    const std::string noCreature = good.substr(0, good.find("# ---- The creature mode"));
    auto table = platform::ParseDataText(noCreature, "old.toml", error);
    ASSERT_TRUE(table) << error;
    EXPECT_FALSE(ReadCreatureTuning(*table, "old.toml", error));
    EXPECT_EQ(error, "old.toml:1: no [creature] table");
}


// The mini-games' tables: a value that would break a game stops it at start, at its line.
TEST(Tuning, ABrokenMiniGameValueNamesItsLine) {
    // Some rules join two keys, and the error may point at the one that was not changed: raising
    // MoveXLeftLimit to 4 is reported at MoveXRightLimit. An all-zero mix is reported at its table
    // header. The lambda turns the reader's optional result into the bool the helper needs, and
    // must pass the same "bad.toml" the helper expects.
    ExpectEachRefused(
        {
            {"maxHealthCount = 5 ", "maxHealthCount = 2 ",
             "apg.maxHealthCount must be at least apg.healthCount (3), got 2", "maxHealthCount ="},
            {"spawnTime = 1.0 ", "spawnTime = 0 ", "apg.spawnTime must be above 0", "spawnTime ="},
            {"food = 6\nbomb = 3\nheart = 1\nclock = 1", "food = 0\nbomb = 0\nheart = 0\nclock = 0",
             "apg.mix is empty: nothing would fall", "[apg.mix]"},
            {"MoveXLeftLimit = -3.4", "MoveXLeftLimit = 4", "apg.MoveXRightLimit must be at least apg.MoveXLeftLimit",
             "MoveXRightLimit ="},
            {"captionAngryPigGifts = \"Gift Catch\"", "captionAngryPigGifts = \"\"",
             "minigames.captionAngryPigGifts must be a text that is not empty", "captionAngryPigGifts ="},
            {"gameTime = 60.0 ", "gameTime = -1 ", "apg.gameTime must be above 0", "gameTime ="},
        },
        [](const toml::table& t, std::string& error) { return ReadMiniGameTuning(t, "bad.toml", error).has_value(); });
    const char* src = std::getenv("WUMPLE_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    GameConfig quick;
    std::string error;
    ASSERT_TRUE(LoadGameConfig(std::string(src) + "/data/quick.toml", quick, error)) << error;
    // The shipped game time is 60, so 20 shows that the quick file's own value was read.
    EXPECT_EQ(quick.minigames->apg.gameTime, 20) << "a quick game lasts 20 s";
}

// The tapping game's table: a field too small for its pigs and bombs, a still acorn, a tap worth
// nothing or a game with no looks would break the game, so each stops it at start.
TEST(Tuning, ABrokenTappingGameValueNamesItsLine) {
    // Limits between keys are tested close by: 6 holes for 6 pigs and bombs leaves none free, and
    // a longest time of 0.5 is below the shortest, 0.6. One bad colour spoils its whole list, and
    // the error points at the list's line.
    ExpectEachRefused(
        {
            {"holes = 8 ", "holes = 6 ",
             "hp.holes must be more than the pigs and bombs together (6), so a free hole is always there, got 6",
             "holes = 6"},
            {"speedZelud = 1.4", "speedZelud = 0", "hp.speedZelud must be above 0", "speedZelud ="},
            {"clickScoreAdd = 2", "clickScoreAdd = 0", "hp.clickScoreAdd must be from 1 to 100, got 0", "clickScoreAdd ="},
            {"clockSpeed = 0.12", "clockSpeed = 0", "hp.clockSpeed must be above 0", "clockSpeed ="},
            {"speed_move = 1.1", "speed_move = 0", "hp.speed_move must be above 0", "speed_move ="},
            {"min_time_new_pos = 0.6", "min_time_new_pos = 0", "hp.min_time_new_pos must be above 0", "min_time_new_pos ="},
            {"max_time_new_pos = 1.8", "max_time_new_pos = 0.5",
             "hp.max_time_new_pos must be at least hp.min_time_new_pos", "max_time_new_pos ="},
            {"pigLooks = [\"#f8b4c4\", \"#f9c9a8\", \"#f2a0b8\", \"#e8c8d8\"]", "pigLooks = []",
             "hp.pigLooks must be a list of one or more colours", "pigLooks ="},
            {"bombLooks = [\"#3a3442\"", "bombLooks = [\"dark\"", "hp.bombLooks holds something that is not a colour",
             "bombLooks ="},
        },
        [](const toml::table& t, std::string& error) { return ReadMiniGameTuning(t, "bad.toml", error).has_value(); });
}

// Defined after its first callers, which rely on the declaration near the top. `read` takes the
// table and the error string and returns true when it accepts. The function returns void because a
// failed ASSERT leaves by a plain return; that ends this helper only, and the calling test carries
// on after it.
template <class Read>
void ExpectEachRefused(const std::vector<BrokenCase>& cases, Read read) {
    const std::string good(ShippedTuningText());
    for (const BrokenCase& c : cases) {
        const std::string text = Replace(good, c.from, c.to);
        std::string error;
        auto table = platform::ParseDataText(text, "bad.toml", error);
        ASSERT_TRUE(table) << error;
        EXPECT_FALSE(read(*table, error)) << c.to;
        // The file name here, the one given to the parser and the one inside the callers' lambdas
        // must stay the same, or every case fails on its prefix.
        const std::string where = "bad.toml:" + std::to_string(LineOf(text, c.lineOf)) + ": ";
        EXPECT_EQ(error.rfind(where + c.message, 0), 0u) << "got: " << error;
    }
}

}  // namespace
