// The gift foods through the real main scene: a meal of one plays its reaction once the pet has
// eaten, with the no-ads timing; disgust tints the pet green for a second; no reactions for the
// egg or the last stage; the ad flavours cover every slot and ask for an ad only between meals.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/ui/ScrollRect.h"
#include "rooms/ChangeRoom.h"
#include "rooms/DragAndDropHandler.h"
#include "rooms/GiftFoods.h"
#include "rooms/GiftFoodsNOads.h"
#include "services/RewardedAds.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// An ad network that counts the ads asked for and answers "not watched".
struct CountingNetwork : RewardedAdNetwork {
    int shown = 0;
    void ShowRewarded(const std::string&, std::function<void(bool)> done) override {
        ++shown;
        // Answers before ShowRewarded() returns, so the outcome is known at once and a test has no
        // frames to wait for.
        done(false);
    }
};

struct Gifts : MainGame {
    void StartInKitchen(int stage) {
        SaveStage(stage, 50);
        Start();
        Frames(2);
        Get<ChangeRoom>().ChangeRoomObj(0);
        Frames(1);
        Seconds(3.5);  // past the eating cooldown
        Sounds();
    }
    GiftFoodsNOads& gifts() { return Get<GiftFoodsNOads>(); }
    GameObject& Slot(const char* food) { return *scene().Find("Canvas/FoodMenu/Foods/Content")->Find(food); }
    Animator& anim() { return *Get<MainEmocions>().CurrentAnimator; }
    Vec2 Centre(const GameObject& o) {
        Vec2 p;
        EXPECT_TRUE(app::ScreenPositionOf(o, p)) << o.Path();
        return p;
    }
    // Holds the slot, drags its food onto the pet and lets go: a meal, if the pet takes it.
    void Feed(const char* food) {
        // Scrolls to the far end, where the foods fed here lie, before the slot's centre is read;
        // the centre moves with the row.
        scene().Find("Canvas/FoodMenu/Foods")->GetComponent<ScrollRect>()->SetNormalizedPosition({1, 0});
        Frames(1);
        const Vec2 from = Centre(Slot(food)), to = Centre(*scene().Find("Canvas/PlayerColliderFood"));
        Input& in = engine->input();
        in.QueuePointer(PointerAction::Down, from);
        Frames(1);
        Seconds(DragAndDropHandler::kHoldSeconds + 0.05);
        for (int k = 1; k <= 8; ++k) {
            in.QueuePointer(PointerAction::Move, from + (to - from) * (float(k) / 8));
            Frames(1);
        }
        in.QueuePointer(PointerAction::Up, to);
        Frames(1);
    }
    // Runs frames until the pet has finished eating; false if it never started.
    bool UntilMealEnds() {
        if (!Get<MainEmocions>().isEat) return false;
        // The cap of 600 frames keeps a pet that does not finish from hanging the test; the result
        // is then false, just as when the meal did not begin.
        for (int k = 0; k < 600 && Get<MainEmocions>().isEat; ++k) Frames(1);
        return !Get<MainEmocions>().isEat;
    }
    ReactionsFoodsAds& Record(const char* food) {
        for (ReactionsFoodsAds& r : gifts().FoodsVariants)
            if (r.FoodAds && r.FoodAds->name() == food) return r;
        ADD_FAILURE() << "no record for " << food;
        // ADD_FAILURE marks the test as failed without leaving the function, so a valid reference
        // still has to be returned; the first record serves for that.
        return gifts().FoodsVariants.front();
    }
};

TEST(GiftFoods, AFartAndDelightPlayAfterTheMealWithTheNoAdsTiming) {
    Gifts g;
    g.StartInKitchen(4);
    ASSERT_EQ(g.gifts().FoodObjects.size(), 4u);
    ReactionsFoodsAds& beans = g.Record("beans");
    // Record() returns a reference, so this assignment changes the record in the scene itself. The
    // food stays the same, and the two flags set to true give the pair of reactions this test
    // times, Puk and Happy.
    beans = {beans.FoodAds, false, true, false, false, true};
    g.pet().hunger = 50;
    g.Feed("beans");
    ASSERT_TRUE(g.UntilMealEnds());
    // Taken when the meal has just ended, so its 10 points are already in and a later change would
    // have to come from the reactions.
    const float hunger = g.pet().hunger, happiness = g.pet().happiness;
    EXPECT_NEAR(hunger, 60, 0.2f) << "the meal fed the pet";
    g.Sounds();
    g.Frames(1);
    EXPECT_TRUE(g.anim().GetBool("Puk")) << "at once";
    EXPECT_EQ(g.Sounds(), std::vector<std::string>{}) << "the sound waits";
    // From the start of the reaction the order is: Puk at once, its sound at 0.3 s, Puk off and
    // Happy on at 0.8 s, Happy off at 1.3 s. The waits of 0.3, 0.5 and 0.5 s stop at those marks.
    g.Seconds(0.3);
    auto sounds = g.Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "puk"), sounds.end()) << "the sound 0.3 s later";
    g.Seconds(0.5);
    EXPECT_FALSE(g.anim().GetBool("Puk")) << "held 0.8 s in all";
    EXPECT_TRUE(g.anim().GetBool("Happy"));
    sounds = g.Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Mmm"), sounds.end());
    g.Seconds(0.5);
    EXPECT_FALSE(g.anim().GetBool("Happy")) << "delight until 1.3 s";
    EXPECT_NEAR(g.pet().hunger, hunger, 0.1f) << "the reactions move no needs";
    EXPECT_NEAR(g.pet().happiness, happiness, 0.1f);
}

TEST(GiftFoods, DisgustTurnsThePetGreenForASecondThatTheMoodsLeaveAlone) {
    Gifts g;
    g.StartInKitchen(4);
    g.pet().hunger = 50;
    g.Feed("lemon");
    ASSERT_TRUE(g.UntilMealEnds());
    g.Frames(1);
    MaterialPtr skin = g.Get<MainEmocions>().CurrentStageMaterial;
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(g.gifts().Isbe);
    EXPECT_GT(skin->color.g, skin->color.r) << "green";
    // 0.9 s is just short of the tint's one second and 0.1 s more ends it, so a tint that is too
    // short fails as well as one that is too long. Afterwards the material has to be plain white
    // again.
    g.Seconds(0.9);
    EXPECT_TRUE(g.gifts().Isbe);
    EXPECT_GT(skin->color.g, skin->color.r) << "the moods did not whiten it";
    g.Seconds(0.1);
    EXPECT_FALSE(g.gifts().Isbe);
    EXPECT_EQ(skin->color, Color::White());
}

TEST(GiftFoods, NoReactionForTheEggOrTheLastStageAndNoAdWhileEating) {
    for (int stage : {1, 13}) {
        SCOPED_TRACE(stage);
        Gifts g;
        g.StartInKitchen(stage);
        GiftFoodsNOads& gifts = g.gifts();
        // The selected food and the flag are set by hand to act as a finished meal. The flag must
        // still be cleared for the egg and the last stage, though no reaction plays, so nothing
        // stays pending.
        gifts.SelectedObj = &g.Slot("beans");
        gifts.eat_AdsFood = true;
        g.Frames(2);
        EXPECT_FALSE(gifts.eat_AdsFood);
        EXPECT_FALSE(g.anim().GetBool("Puk"));
        EXPECT_FALSE(gifts.Isbe);
    }

    Gifts g;
    CountingNetwork network;
    g.ads = &network;
    g.StartInKitchen(4);
    auto* handler = g.scene().CreateObject("Ads")->AddComponent<RewardedAds>();
    GiftFoodsNOads& gifts = g.gifts();
    gifts.rewardHandler = handler;
    auto* ads = &network;
    g.pet().hunger = 50;
    g.Feed("candy");
    ASSERT_TRUE(g.Get<MainEmocions>().isEat);
    gifts.PickFoodAds();
    EXPECT_EQ(ads->shown, 0) << "nothing while the pet eats";
    ASSERT_TRUE(g.UntilMealEnds());
    gifts.PickFoodAds();
    EXPECT_EQ(ads->shown, 1);
}

TEST(GiftFoods, AnAdFlavourCoversEverySlotAndPlaysTheFoodOpenedLast) {
    Gifts g;
    g.StartInKitchen(4);
    GiftFoodsNOads& open = g.gifts();
    EXPECT_TRUE(open.adsList.empty()) << "no ads: every gift food is open";
    GameObject* holder = g.scene().CreateObject("AdGifts");
    auto* gifts = holder->AddComponent<GiftFoods>();
    // A second component is built next to the scene's own and borrows its foods, records and
    // references, since the scene's variant keeps adsList empty. One frame then lets it make a
    // cover for each slot, in the order of FoodObjects.
    gifts->FoodObjects = open.FoodObjects;
    gifts->FoodsVariants = open.FoodsVariants;
    gifts->adsTemplate = open.adsTemplate;
    gifts->MainEmocions = open.MainEmocions;
    gifts->AgePlayer = open.AgePlayer;
    gifts->FoodMenuObj = open.FoodMenuObj;
    g.Frames(1);
    ASSERT_EQ(gifts->adsList.size(), open.FoodObjects.size());
    for (std::size_t k = 0; k < gifts->adsList.size(); ++k) {
        EXPECT_EQ(gifts->adsList[k]->name(), open.FoodObjects[k]->name() + " Ads");
        EXPECT_EQ(gifts->adsList[k]->parent(), open.FoodObjects[k]);
    }
    // Open the lemon (disgust), then eat the beans: the lemon's reaction plays.
    gifts->SelectedAdsObj = gifts->adsList[2];
    // The index and the selected object have to name the same cover, here number 2.
    // DeleteFoodAds() then removes it, keeps its name and leaves one cover fewer than there are
    // foods.
    gifts->countAdsList = 2;
    gifts->DeleteFoodAds();
    EXPECT_EQ(gifts->nameOfDeleteFood, "lemon Ads");
    EXPECT_EQ(gifts->adsList.size(), open.FoodObjects.size() - 1);
    gifts->SelectedObj = &g.Slot("beans");
    gifts->eat_AdsFood = true;
    g.Frames(1);
    EXPECT_TRUE(gifts->Isbe);
    // Covered again on the slot's own tap, between meals.
    gifts->PickFoodWithDeletedAds();
    EXPECT_EQ(gifts->adsList.size(), open.FoodObjects.size());
}

}  // namespace
