// The mode's tutorial, step by step through its own invisible button and the real controls:
// flags in order, the cursor's moves, the attack step, the reward, the events, and a restart.
#include "creature/CreatureFixture.h"

#include "creature/Attack.h"
#include "creature/CM_Instantiate.h"
#include "creature/CameraMan.h"
#include "creature/ZB_HappyButtons.h"
#include "creature/WallFall.h"
#include "creature/ZB_DropFood.h"
#include "creature/ZB_FoodButton.h"
#include "creature/ZB_Gubka_Drag_Drop.h"
#include "creature/ZB_Tutorial_Finish.h"
#include "platform/ui/Button.h"
#include "platform/ui/CutoutOverlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/FoodButton.h"

namespace wumple::testing {
namespace {

struct TutorialGame : CreatureGame {
    ZB_Tutorial& tut() { return Get<ZB_Tutorial>(); }
    // The player's tap on the highlighted control.
    void TapHighlight() {
        ASSERT_TRUE(tut().unmaskButton->gameObject()->activeInHierarchy());
        tut().unmaskButton->Click();
        Frames(2);
    }
    bool Cursor(const char* state) { return tut().cursor->GetComponent<Animator>()->GetBool(state); }
    RectTransform* Hole() { return tut().unmask->holeTarget; }
    // Feeds the first food as a drop on the creature does.
    void Feed() {
        ZB_DropFood& drop = *scene().Find("Apple")->GetComponent<ZB_DropFood>();
        drop.AddHunger();
        creature().Eat();
    }
    // Through the steps up to and including the store's close.
    void ThroughTheStore() {
        Frames(1);
        TapHighlight();  // food button
        Feed();
        Seconds(4);
        TapHighlight();  // store button
        TapHighlight();  // the first food in the store: bought
        TapHighlight();  // the store's close
    }
};

TEST(CreatureTutorial, StepByStepToTheRewardWithEachEventOnce) {
    TutorialGame g;
    g.Start();
    g.Frames(1);
    ZB_Tutorial& t = g.tut();
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, 100) << "step 1 starts a new game";
    EXPECT_EQ(g.Hole(), t.foodButton);
    EXPECT_EQ(g.analytics.TakeEvents(), std::vector<std::string>{"WM_tutorial_start"});

    g.TapHighlight();
    EXPECT_TRUE(t.isClickFood);
    EXPECT_TRUE(g.Get<ZB_FoodButton>().isOpen) << "the real food button was pressed";
    EXPECT_EQ(g.scene().Find("Apple")->GetComponent<FoodButton>()->countProduct, 3);
    EXPECT_EQ(g.Hole(), t.foodMenuMask);
    EXPECT_FALSE(t.unmaskButton->gameObject()->activeSelf());
    EXPECT_TRUE(g.Cursor("DropFood"));
    g.Feed();
    g.Seconds(2.1);
    EXPECT_NEAR(g.needs().hunger, 100, 0.01f) << "the tutorial's meal fills it up";
    g.Seconds(2);
    EXPECT_TRUE(t.isDropFood);
    EXPECT_FALSE(g.Cursor("DropFood"));
    EXPECT_TRUE(g.Cursor("UpLeft"));
    EXPECT_EQ(g.Hole(), t.shopButton);

    g.TapHighlight();
    EXPECT_TRUE(t.isClickShop);
    EXPECT_EQ(g.Hole(), t.shopFoodButton);
    g.TapHighlight();
    EXPECT_TRUE(t.isClickShopProduct && t.isBuy);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, 100 - g.config.creature->foods.front().price);
    EXPECT_TRUE(g.Cursor("RightUp"));
    g.TapHighlight();
    EXPECT_TRUE(t.isClickButtonNoShop && t.isCloseShop);
    EXPECT_FALSE(g.scene().Find("StoreMenu")->activeSelf());

    g.TapHighlight();  // the cleaning button
    EXPECT_TRUE(t.isClickToilet);
    EXPECT_TRUE(g.scene().Find("WashTools")->activeSelf());
    EXPECT_TRUE(g.Cursor("Gubka"));
    g.Get<ZB_Gubka_Drag_Drop>().distance = g.Get<ZB_Gubka_Drag_Drop>().needDistance;
    g.Frames(2);
    EXPECT_TRUE(t.isGubka);
    EXPECT_TRUE(g.Cursor("Dush"));
    t.isWash = true;  // the shine's end (the wash itself has its own tests)
    g.Frames(2);
    EXPECT_TRUE(g.Cursor("DownRight"));
    g.TapHighlight();  // happy
    EXPECT_TRUE(g.scene().Find("HappyActions")->activeSelf());
    g.Get<ZB_HappyButtons>().Button2();  // the song
    g.Seconds(11);
    EXPECT_TRUE(t.isHappy);
    g.TapHighlight();  // hospital: the cure runs
    EXPECT_TRUE(t.isClickHospital);
    g.Seconds(3);
    EXPECT_TRUE(t.isHospital);
    g.TapHighlight();  // sleep
    EXPECT_TRUE(g.Get<ZB_Sleep>().isSleep);
    EXPECT_FALSE(t.cursor->activeSelf());
    g.Seconds(3);
    EXPECT_TRUE(t.isSleep);

    // Step 17: awake, attacked, the layer hidden; 18 waits for the wall.
    g.Frames(2);
    EXPECT_FALSE(g.Get<ZB_Sleep>().isSleep);
    EXPECT_TRUE(g.Get<Attack>().isAttack);
    EXPECT_FALSE(t.canvasTut->activeSelf());
    for (CameraMan* cm : g.Get<CM_Instantiate>().cm_list) cm->isDying = true;
    g.Seconds(Attack::kSignalSeconds + g.Get<WallFall>().fallAnim + 0.5);
    g.Seconds(1.5);
    EXPECT_TRUE(t.isAttack);
    EXPECT_FALSE(g.Get<Attack>().isAttack);
    g.Frames(2);
    EXPECT_TRUE(t.canvasTut->activeSelf());
    EXPECT_EQ(g.Hole(), t.ageIconRect);
    g.TapHighlight();
    EXPECT_TRUE(t.isClickAge && t.isOpenAge);
    EXPECT_TRUE(g.scene().Find("LevelMap")->activeSelf());
    g.TapHighlight();
    EXPECT_TRUE(t.isClickButtonNoAge && t.isCloseAge);
    EXPECT_FALSE(g.scene().Find("LevelMap")->activeSelf());
    g.Frames(2);
    EXPECT_TRUE(t.isFinish);
    EXPECT_FALSE(t.canvasTut->activeSelf());
    g.Seconds(1.6 + 4.1);
    ZB_Tutorial_Finish& finish = g.Get<ZB_Tutorial_Finish>();
    ASSERT_TRUE(finish.finishTutorialCanv->activeSelf());
    EXPECT_EQ(finish.coinText->text, std::to_string(finish.coinAdd));
    const int coins = g.Get<ZB_ScoreCoinsMain>().scoreMainInt;
    finish.Claim();
    EXPECT_FLOAT_EQ(g.needs().toilet, 30);
    for (float need : {g.needs().hunger, g.needs().happiness, g.needs().sleep, g.needs().sick}) EXPECT_FLOAT_EQ(need, 50);
    g.Seconds(6);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, coins + finish.coinAdd);
    const std::vector<std::string> events = g.analytics.TakeEvents();
    for (const char* e : {"WM_Eat_tut", "WM_Wash_tut", "WM_StartAttack_tut", "WM_EndAttack_tut", "Finish_tut"})
        EXPECT_EQ(std::count(events.begin(), events.end(), e), 1) << e;

    // Saved at the quit, it never runs again.
    g.Restart(10);
    g.Frames(2);
    EXPECT_TRUE(g.tut().isFinish);
    EXPECT_FALSE(g.tut().canvasTut->activeSelf());
}

// Quitting half-way (at the shower) starts it again from a new game.
TEST(CreatureTutorial, ARestartHalfWayRunsTheNewGameAgain) {
    TutorialGame g;
    g.Start();
    g.ThroughTheStore();
    g.TapHighlight();  // the cleaning button
    g.Get<ZB_Gubka_Drag_Drop>().distance = g.Get<ZB_Gubka_Drag_Drop>().needDistance;
    g.Frames(2);
    ASSERT_TRUE(g.tut().isGubka);
    ASSERT_LT(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, 100);
    g.Restart(30);
    g.Frames(2);
    EXPECT_FALSE(g.tut().isClickFood);
    EXPECT_FALSE(g.tut().isGubka);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, 100);
    EXPECT_EQ(g.levels().CurrentLevel(), 1);
    EXPECT_EQ(g.Hole(), g.tut().foodButton);
}

}  // namespace
}  // namespace wumple::testing

namespace wumple::testing {
namespace {

// The test panel and its button are the developer's only.
TEST(CreatureTutorial, TheTestPanelIsForTheDeveloperOnly) {
    for (bool dev : {false, true}) {
        CreatureGame g;
        g.devMode = dev;
        g.StartFreePlay();
        g.Frames(1);
        EXPECT_EQ(g.scene().Find("Canvas/TestButton")->activeSelf(), dev) << dev;
        EXPECT_FALSE(g.scene().Find("Canvas/TestIcons")->activeSelf());
        if (!dev) continue;
        g.scene().Find("Canvas/TestButton")->GetComponent<Button>()->Click();
        EXPECT_TRUE(g.scene().Find("Canvas/TestIcons")->activeSelf());
        g.scene().Find("Canvas/TestIcons/Attack")->GetComponent<Button>()->Click();
        EXPECT_TRUE(g.Get<Attack>().isAttack);
    }
}

}  // namespace
}  // namespace wumple::testing
