// The missions in the real main scene: the chain, its counters and their saves, the mission
// line and the goal rows, the celebration and the claim, and the checked catalogue.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/MainSceneFixture.h"
#include "missions/CloudMissions.h"
#include "missions/ManagerMissions.h"
#include "missions/MissionCoin.h"
#include "missions/MissionFinish.h"
#include "missions/MissionsCanvas.h"
#include "missions/Mission_template.h"
#include "missions/MissoinMain.h"
#include "missions/OpenMissions.h"
#include "missions/Task.h"
#include "missions/Task_Instantiate.h"
#include "missions/UpdateTextMission.h"
#include "platform/data/DataFile.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Text.h"
#include "rooms/Bathroom.h"
#include "rooms/FoodsMenu.h"
#include "rooms/TimerForEat.h"
#include "scenes/MissionCatalogue.h"
#include "scenes/StoreBuilder.h"
#include "store/ScoreCoinsMain.h"
#include "store/StoreKitchen.h"
#include "store/StoreLivingRoom.h"
#include "store/StoreMain.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

using G = MissionGoal;
using Targets = std::vector<std::pair<MissionGoal, int>>;

// Counts exact matches of the clip name. The tests pass it g.Sounds(), which hands over only what
// played since its previous call, so each result covers one interval of the test.
int Count(const std::vector<std::string>& sounds, const std::string& clip) {
    return int(std::count(sounds.begin(), sounds.end(), clip));
}

// The main scene with shortcuts for driving missions. Tests may put their own keys into prefs
// first, then call Begin, and only after that use the accessors, which reach into the started
// scene.
struct MissionGame : MainGame {
    // Writes the pet's stage and the coin balance before Start, because the scene takes them from
    // the save while it starts. A test's own mission keys must be set before this call for the
    // same reason.
    void Begin(int stage = 4, int balance = 0) {
        SaveStage(stage, 80);
        prefs->SetInt("MainScore", balance);
        Start();
    }
    ManagerMissions& manager() { return Get<ManagerMissions>(); }
    // Missions are numbered from 1 as in the save keys, while the vector starts at 0: mission(24)
    // is element 23. k must therefore be at least 1, since 0 would wrap to a huge index.
    MissoinMain& mission(int k) { return *manager().missions[std::size_t(k - 1)]; }
    // Mission k asks for these goals only.
    void Only(int k, const Targets& targets) {
        // Only the goals are replaced. The reward and the current and finished flags keep what the
        // catalogue or the save gave them, so a test that cares about those sets them itself.
        MissoinMain& m = mission(k);
        // Clearing first matters: a goal with target 0 is not asked for, so an empty list leaves a
        // mission that finishes by itself once it is current.
        m.targets = {};
        for (auto [g, v] : targets) m.Target(g) = v;
    }
    // The path must name an object in the scene that carries a Text, as both lookups are
    // dereferenced directly.
    Text& Find(const char* path) { return *scene().Find(path)->GetComponent<Text>(); }
    std::string Line() { return Find("Canvas/MissionObj/MissionBox/MainTextMission").text; }
    // Asks for activeInHierarchy, so the box also counts as hidden when only its parent MissionObj
    // is switched off.
    bool BoxShown() { return scene().Find("Canvas/MissionObj/MissionBox")->activeInHierarchy(); }
    GameObject* RewardPanel() { return scene().Find("Canvas/FinishMissionCanvas"); }
    // A toilet visit the toilet accepts.
    void UseToilet() {
        // The need is set again before every visit, so several calls in a row, with no frames
        // between them, each count.
        pet().toilet = 60;
        Get<Bathroom>().Toilet();
    }
    // The shower's finish counts this way (the wash tests drive a whole wash).
    void Shower() { manager().Raise(G::Wash); }
    // The celebration runs out and the player claims.
    void Claim() {
        // Long enough for the whole celebration: the panel is still closed after about 3.3 seconds
        // and open by 3.6. The frame after the claim lets the panel close and the mission line
        // move on.
        Seconds(3.6);
        Get<MissionFinish>().Claim();
        Frames(1);
    }
    StoreItem& Item(RoomStore& store, std::string_view field, std::string_view name) {
        const int c = store.CategoryIndex(field);
        for (std::size_t i = 0; i < store.ItemCount(c); ++i)
            if (store.Item(c, i).nameProduct == name) return store.Item(c, i);
        // ADD_FAILURE marks the test as failed but does not leave the function, so a reference
        // still has to be returned. The category's first item serves, which needs the category to
        // hold at least one.
        ADD_FAILURE() << name;
        return store.Item(c, 0);
    }
};

TEST(Missions, ToiletThreeAndWashOneFinishOnTheLastOfThemInEitherOrder) {
    for (bool washFirst : {true, false}) {
        SCOPED_TRACE(washFirst ? "wash first" : "wash last");
        MissionGame g;
        g.Begin();
        g.Only(1, {{G::Toilet, 3}, {G::Wash, 1}});
        g.Frames(1);
        if (washFirst) g.Shower();
        g.UseToilet();
        g.UseToilet();
        // Both orders stop one step short here. Wash first has 1 wash and 2 of 3 visits; wash last
        // has 3 visits and no wash. The next action is the one that completes the mission.
        if (!washFirst) g.UseToilet();
        EXPECT_FALSE(g.mission(1).finishMission);
        washFirst ? g.UseToilet() : g.Shower();
        EXPECT_TRUE(g.mission(1).finishMission);  // judged at the raise, not a frame later
        EXPECT_EQ(g.manager().Count(G::Toilet), 3);
    }
}

TEST(Missions, AnAllZeroMissionFinishesWithinAFrameAndFurnitureBoughtEarlierCounts) {
    MissionGame g;
    g.Begin();
    g.Only(1, {});
    g.Only(2, {{G::Plant, 1}});
    g.Only(3, {{G::Eat, 4}});
    // Setting the flag directly raises no goal, so the plant can only be counted by the manager
    // looking at the store's items during a frame.
    g.Item(g.Get<StoreKitchen>(), "otherObjects", "Plant").isBuyed = true;
    g.Frames(1);
    EXPECT_TRUE(g.mission(1).finishMission);
    EXPECT_TRUE(g.mission(2).Done(G::Plant)) << "met long before it is current";
    // A met goal is not enough: a mission finishes only while it is current, which mission 2
    // becomes with the claim below.
    EXPECT_FALSE(g.mission(2).finishMission);
    g.Claim();
    EXPECT_TRUE(g.mission(2).currentMission);
    g.Frames(1);
    EXPECT_TRUE(g.mission(2).finishMission);
    EXPECT_FALSE(g.mission(3).finishMission);
}

TEST(Missions, TheAdvanceClearsTheFoodCountersButNotTheAquariumsAndSavesTheKeys) {
    MissionGame g;
    g.Begin(4, 500);
    g.Only(1, {{G::Donut, 2}});
    g.Frames(1);
    StoreMain& store = g.Get<StoreMain>();
    StoreItem& donut = g.Item(g.Get<StoreKitchen>(), "products", "Donut");
    const auto& cats = StoreCategories();
    // Two donuts reach the target of 2, and the mission is finished with no frame run in between,
    // so purchases are judged as they are counted.
    for (int k = 0; k < 2; ++k) store.CountPurchase(cats[0], donut.nameProduct);
    const StoreCategory& living = *StoreCategoriesOf(StoreRoom::LivingRoom).back();
    store.CountPurchase(living, "Aquarium");
    EXPECT_TRUE(g.mission(1).finishMission);
    g.Claim();
    // The advance to mission 2 resets the donut counter from 2 to 0, while the aquarium bought
    // during mission 1 stays counted for a later mission.
    EXPECT_EQ(g.manager().Count(G::Donut), 0);
    EXPECT_EQ(g.manager().Count(G::Aquarium), 1);
    EXPECT_EQ(g.manager().numberCurrentMission, 2);
    g.Stop();
    // Read after Stop, so these are the values left in the save. CountPurchase takes no coins,
    // hence moneyCount is the starting 500 plus mission 1's own reward of 15, which Only did not
    // touch.
    for (auto [key, value] : std::vector<std::pair<const char*, int>>{
             {"mission1", 0}, {"mission1finish", 1}, {"mission2", 1}, {"donutCount", 0}, {"aquariumCount", 1},
             {"EatCount", 0}, {"moneyCount", 500 + 15}})
        EXPECT_EQ(g.prefs->GetInt(key), value) << key;
    EXPECT_FALSE(g.prefs->HasKey("lampCount")) << "the furniture counters are not saved";
    EXPECT_TRUE(g.prefs->HasKey("missTime"));
}

TEST(Missions, AHandedBackWinCountsOnceAndOnlyWhenItsCounterWasSaved) {
    struct Case {
        bool counterSaved;
        int handBack, count, left;
    };
    // With hpCount saved as 2, a handed-back win makes 3 and its key is cleared to 0, so the next
    // start cannot count it again. Without a saved hpCount the count stays 0 and the key stays 1.
    for (Case c : {Case{true, 1, 3, 0}, Case{true, 0, 2, 0}, Case{false, 1, 0, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.counterSaved << " " << c.handBack);
        MissionGame g;
        if (c.counterSaved) g.prefs->SetInt("hpCount", 2);
        g.prefs->SetInt("hpCountMission", c.handBack);
        g.Begin();
        g.Frames(1);
        EXPECT_EQ(g.manager().Count(G::Hp), c.count);
        EXPECT_EQ(g.prefs->GetInt("hpCountMission"), c.left);
    }
}

TEST(Missions, JunkKeysFollowTheLoadRules) {
    MissionGame g;
    g.prefs->SetInt("mission1", 7);        // not 1: not current
    g.prefs->SetInt("mission3", 1);
    g.prefs->SetInt("mission3finish", 5);  // neither 0 nor 1: the scene's flag stays
    g.prefs->SetInt("fixCoins3", 9);
    g.prefs->SetInt("mission4finish", 1);  // read only with "mission4"
    g.Begin();
    g.Frames(1);
    EXPECT_FALSE(g.mission(1).currentMission);
    EXPECT_TRUE(g.mission(3).currentMission);
    EXPECT_FALSE(g.mission(4).finishMission);
    EXPECT_EQ(g.manager().numberCurrentMission, 3);
}

TEST(Missions, ASaveWithNoCurrentMissionHidesTheBox) {
    MissionGame g;
    g.prefs->SetInt("mission1", 0);
    g.Begin();
    g.Frames(2);
    EXPECT_FALSE(g.BoxShown());
    // The flag follows from no mission being current, not from missions being finished: none is
    // finished in this save.
    EXPECT_TRUE(g.Get<UpdateTextMission>().endAllMissions);
}

TEST(Missions, TheCelebrationShowsThePanelAfterSixSalutesAndTheClaimPaysTheShownReward) {
    MissionGame g;
    g.Begin(4, 40);
    g.Only(1, {{G::Eat, 1}});
    g.mission(1).rewardCoins = 33;
    g.Get<MissionCoin>().earnedMoney = 12;
    g.Frames(1);
    // Throws away the sounds of the start, so the counts below begin with the celebration.
    g.Sounds();
    g.manager().Raise(G::Eat);
    g.Frames(1);
    EXPECT_EQ(Count(g.Sounds(), "triumfAudio"), 1);
    // Just before the end of the celebration, the panel must still be closed. The sounds are not
    // read here, so the count of six salutes below covers both waits.
    g.Seconds(3.3);
    EXPECT_FALSE(g.RewardPanel()->activeSelf());
    g.Seconds(0.3);
    ASSERT_TRUE(g.RewardPanel()->activeSelf());
    EXPECT_EQ(Count(g.Sounds(), "salutAudio"), 6);
    EXPECT_EQ(g.Find("Canvas/FinishMissionCanvas/Card/MissionComplText").text, "Mission 1 complete!");
    EXPECT_EQ(g.Find("Canvas/FinishMissionCanvas/Card/Reward/CoinsText").text, "33");
    EXPECT_TRUE(g.scene().Find("Fireworks/Salut3")->GetComponent<ParticleEffect>()->isPlaying());
    g.Seconds(5);
    EXPECT_EQ(Count(g.Sounds(), "triumfAudio"), 0) << "one celebration until the claim";
    g.Get<MissionFinish>().Claim();
    g.Get<MissionFinish>().Claim();  // a second press pays nothing more
    // The claim pays the 33 shown on the panel on top of the balance of 40, making 73. The 12 in
    // earnedMoney are progress towards a coin goal: they are reset, not paid out.
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, 40 + 33);
    EXPECT_EQ(g.Get<MissionCoin>().earnedMoney, 0);
    EXPECT_EQ(Count(g.Sounds(), "kassa"), 1);
    EXPECT_EQ(g.prefs->GetInt("mission1finish"), 1) << "the claim saves the missions";
    g.Frames(1);
    EXPECT_FALSE(g.RewardPanel()->activeSelf());
    EXPECT_TRUE(g.mission(2).currentMission);
    // Mission 2 was not changed by Only, so this line shows its shipped goal.
    EXPECT_EQ(g.Line(), "Mission 2. Wash 0/1");
}

TEST(Missions, ACelebrationOnAModelWithoutATouchComponentStillReachesThePanel) {
    MissionGame g;
    g.Begin(0);  // the gift box: no touch component, and the missions run at every stage
    g.Only(1, {});
    // Slightly longer than the usual 3.6 seconds, because the mission without goals first needs a
    // frame to finish before the celebration can start.
    g.Seconds(3.7);
    EXPECT_TRUE(g.RewardPanel()->activeSelf());
    EXPECT_EQ(g.Get<MissionFinish>().touchWumpleEvents, nullptr);
}

TEST(Missions, TheLineAndTheRowsShowTheOpenGoalWithItsProgress) {
    MissionGame g;
    g.Begin();
    // Moves the current mission by hand, without a claim, so nothing is paid and no counters are
    // cleared.
    g.mission(1).currentMission = false;
    g.mission(3).currentMission = true;
    // The line shows the first goal still open, in the order wash, money, TV, win. Each step below
    // meets one goal and expects the next to appear.
    g.Only(3, {{G::Wash, 2}, {G::Money, 50}, {G::Tv, 1}, {G::Hp, 1}});
    g.Frames(2);
    g.Shower();
    // Progress on the coin goal is read from earnedMoney, not from a raised counter. It stays off
    // the line while the wash goal is at 1/2.
    g.Get<MissionCoin>().earnedMoney = 10;
    g.Frames(1);
    EXPECT_EQ(g.Line(), "Mission 3. Wash 1/2");
    g.Shower();
    g.Frames(1);
    EXPECT_EQ(g.Line(), "Mission 3. Earn coins 10/50");
    g.Get<MissionCoin>().earnedMoney = 50;
    g.Frames(1);
    EXPECT_EQ(g.Line(), "Mission 3. Buy TV (living room)");
    g.Item(g.Get<StoreLivingRoom>(), "otherObjects", "TV").isBuyed = true;
    g.Frames(2);
    EXPECT_EQ(g.Line(), "Mission 3. Win the Game 1");

    // A waiting mission opened from the list shows the live counters of the current one.
    g.Only(5, {{G::Wash, 4}, {G::Hp, 2}, {G::Flower, 1}});
    // The list holds one entry per mission, counted from 0: entries[2] is mission 3, the current
    // one, and entries[4] is mission 5, still waiting.
    g.Get<MissionsCanvas>().OpenMissions();
    g.Frames(1);
    auto& entries = g.Get<MissionsCanvas>().entriesList;
    ASSERT_EQ(entries.size(), 24u);
    EXPECT_TRUE(entries[2]->activeMission->activeSelf());
    EXPECT_TRUE(entries[4]->noActiveMission->activeSelf());
    entries[4]->OpenMisCanvas();
    g.Frames(1);
    std::vector<std::string> rows;
    for (Task* t : g.scene().FindComponents<Task>(false)) rows.push_back(t->noDoneText->text);
    // The rows follow a fixed goal order, not the order given to Only: the flower comes before the
    // game win. "Wash 2/4" uses the two showers taken for mission 3.
    EXPECT_EQ(rows, (std::vector<std::string>{"Wash 2/4", "Buy flower (bedroom)", "Win the Game 1.   0 / 2"}));
    EXPECT_EQ(g.Find("Canvas/OpenMissionCanvas/Card/MissionText").text, "Mission 5");
    EXPECT_FALSE(g.scene().Find("Canvas/OpenMissionCanvas/Card/CompleteObj")->activeSelf());
}

TEST(Missions, TheScreensWaitForStageTwo) {
    // The stages on either side of the limit. At stage 1 the list is not merely hidden: its 24
    // entries have not been built.
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        MissionGame g;
        g.Begin(stage);
        g.Frames(2);
        EXPECT_EQ(g.scene().Find("Canvas/MissionObj")->activeSelf(), stage >= 2);
        EXPECT_EQ(g.Get<MissionsCanvas>().enabled(), stage >= 2);
        EXPECT_EQ(g.Get<MissionsCanvas>().entriesList.size(), stage >= 2 ? 24u : 0u);
        EXPECT_EQ(g.Get<OpenMissions>().a, stage >= 2);
    }
}

TEST(Missions, AfterTheLastClaimNoMissionIsCurrentAndTheBoxHides) {
    MissionGame g;
    g.prefs->SetInt("mission1", 0);
    // Starts the chain at its last mission, so a single claim reaches the end and no mission
    // follows.
    g.prefs->SetInt("mission24", 1);
    g.Begin();
    g.Only(24, {});
    g.Frames(1);
    g.Claim();
    EXPECT_EQ(g.manager().CurrentMission(), nullptr);
    g.Frames(1);
    EXPECT_FALSE(g.BoxShown());
    // The hidden box keeps its final text, so the line can still be read after the box is gone.
    EXPECT_EQ(g.Line(), "Mission 24 is finish!");
}

TEST(Missions, EveryMealServedCountsAndARefusedOneDoesNot) {
    struct Case {
        float hunger, cooldown;
        int meals;
    };
    // The first case is served. The second changes only the hunger, to 95, and the third only the
    // timer, to 2.9, so each refusal has one cause. The timer's limit lies between 2.9 and 3.1.
    for (Case c : {Case{50, 3.1f, 1}, Case{95, 3.1f, 0}, Case{50, 2.9f, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.hunger << " " << c.cooldown);
        MissionGame g;
        g.Begin();
        g.Frames(2);
        g.pet().hunger = c.hunger;
        g.Get<TimerForEat>().Timer_ForEat = c.cooldown;
        g.scene().FindComponent<FoodsMenu>()->AddHunger(10);
        EXPECT_EQ(g.manager().Count(G::Eat), c.meals);
    }
}

TEST(Missions, TheF2ResetActsOnlyInDeveloperMode) {
    for (bool dev : {false, true}) {
        MissionGame g;
        g.devMode = dev;
        // The save puts mission 2 in play with mission 1 finished, so a reset to mission 1 is
        // visible in both flags. In normal mode the key press must leave them as loaded.
        g.prefs->SetInt("mission1", 0);
        g.prefs->SetInt("mission1finish", 1);
        g.prefs->SetInt("mission2", 1);
        g.prefs->SetInt("washCount", 2);
        g.Begin();
        g.Frames(1);
        g.engine->input().QueueKeyDown("F2");
        g.Frames(1);
        EXPECT_EQ(g.mission(1).currentMission, dev);
        EXPECT_EQ(g.mission(2).currentMission, !dev);
        EXPECT_EQ(g.manager().Count(G::Wash), 2) << "the counters stay";
    }
}

TEST(MissionCatalogue, TheShippedMissionsReadAndEachMistakeIsNamedByItsLine) {
    const StoreCatalogue store = main_scene::ShippedStoreCatalogue();
    std::string error;
    auto shipped = ParseDataText(std::string(ShippedMissionsText()), kShippedMissionsName, error);
    ASSERT_TRUE(shipped) << error;
    auto read = ReadMissionCatalogue(*shipped, kShippedMissionsName, store, error);
    ASSERT_TRUE(read) << error;
    // The first two count the missions that ask for such a win, adding 1 for each target above 0.
    // The third adds up the wins themselves.
    int giftCatching = 0, jumpingGame = 0, tappingGameWins = 0;
    for (const MissionData& m : read->missions) {
        for (G g : {G::Hp, G::Apg, G::Cp}) EXPECT_LE(m.targets[std::size_t(g)], 3) << "a few wins of a mini-game at most";
        giftCatching += m.targets[std::size_t(G::Apg)] > 0;
        jumpingGame += m.targets[std::size_t(G::Cp)] > 0;
        tappingGameWins += m.targets[std::size_t(G::Hp)];
        EXPECT_GT(m.rewardCoins, 0);
    }
    EXPECT_GE(giftCatching, 1) << "some mission asks for a win of the gift-catching game";
    EXPECT_GE(jumpingGame, 1) << "some mission asks for a win of the jumping game";
    EXPECT_GT(tappingGameWins, 0) << "the tapping game is there to be won";
    std::string all;
    for (int k = 0; k < 23; ++k) all += "[[missions]]\nrewardCoins = 5\n";
    struct Case {
        std::string text, message;
    };
    for (const Case& c : {Case{all, "m.toml:1: there must be 24 missions, got 23"},
                          Case{all + "[[missions]]\nrewardCoins = 5\nwashCount = -1\n",
                               "m.toml:49: mission 24.washCount must be from 0 to 1000000, got -1"},
                          Case{all + "[[missions]]\nrewardCoins = 5\nswimCount = 1\n",
                               "m.toml:49: mission 24: unknown goal swimCount"},
                          Case{all + "[[missions]]\nwashCount = 1\n", "m.toml:47: mission 24 has no rewardCoins"},
                          Case{all + "[[missions]]\nrewardCoins = 5\nwashCount = 1.5\n",
                               "m.toml:49: mission 24.washCount must be a whole number"}}) {
        // Every text must parse as data first: the mistakes are ones that only the catalogue
        // reader can detect.
        auto table = ParseDataText(c.text, "m.toml", error);
        ASSERT_TRUE(table) << error;
        EXPECT_FALSE(ReadMissionCatalogue(*table, "m.toml", store, error));
        EXPECT_EQ(error, c.message);
    }
    // A goal whose item the store does not sell could never be met.
    StoreCatalogue noPlant = store;
    // Removes the plant from every list of a copy, leaving the shipped store intact. The mission
    // text is otherwise valid, so the missing item is the only reason to refuse it.
    for (auto& list : noPlant.items)
        std::erase_if(list, [](const CatalogueItem& i) { return i.name == "Plant"; });
    auto table = ParseDataText(all + "[[missions]]\nrewardCoins = 5\nplantCount = 1\n", "m.toml", error);
    EXPECT_FALSE(ReadMissionCatalogue(*table, "m.toml", noPlant, error));
    EXPECT_EQ(error, "m.toml:49: mission 24.plantCount: the kitchen store sells no \"Plant\"");
}

}  // namespace
