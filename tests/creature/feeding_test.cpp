// Feeding the creature from its menu and buying foods in its store, through real drags and
// presses on the scene's own slots and buttons.
#include "creature/CreatureFixture.h"

#include "creature/Attack.h"
#include "creature/NextExperience.h"
#include "creature/ZB_BuyButtonFood.h"
#include "creature/ZB_DragAndDropHandler.h"
#include "creature/ZB_FoodButton.h"
#include "creature/ZB_FoodReactions.h"
#include "creature/ZB_StoreOpenClose.h"
#include "creature/ZB_Store_Kitchen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "rooms/FoodButton.h"

namespace wumple::testing {
namespace {

struct FeedGame : CreatureGame {
    FoodButton& Food(const std::string& name) {
        FoodButton* f = scene().Find(name)->GetComponent<FoodButton>();
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }
    Vec2 Centre(GameObject* o) { return RectTransform::PlacementOf(*o).ScreenRect().Center(); }
    Vec2 Creature() { return Centre(scene().Find("PlayerColliderFood")); }
    // Opens the menu if shut, holds the slot, drags its food to `to` and lets go there.
    void Drag(const std::string& food, Vec2 to) {
        ZB_FoodButton& menu = Get<ZB_FoodButton>();
        if (!menu.isOpen) menu.OpenFoodMenu();
        Frames(1);
        const Vec2 from = Centre(scene().Find(food));
        engine->input().QueuePointer(PointerAction::Down, from);
        Seconds(0.3);
        for (int i = 1; i <= 8; ++i) {
            engine->input().QueuePointer(PointerAction::Move, from + (to - from) * (float(i) / 8));
            Frames(1);
        }
        engine->input().QueuePointer(PointerAction::Up, to);
        Frames(1);
    }
    int Heard(const std::string& clip) {
        const auto sounds = Sounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
    }
};

// Dropped beside the creature, a food breaks with the protest and its stock stays.
TEST(CreatureFeeding, ADropBesideTheCreatureBreaksWithAProtest) {
    FeedGame g;
    g.StartFreePlay(50);
    FoodButton& apple = g.Food("Apple");
    apple.countProduct = 2;
    g.Sounds();
    g.Drag("Apple", {1100, 300});
    EXPECT_EQ(apple.countProduct, 2);
    EXPECT_TRUE(g.controller().GetBool("No"));
    EXPECT_EQ(g.Heard("foodBreak"), 1);
    EXPECT_TRUE(g.scene().Find("FoodBreak")->activeSelf());
    g.Seconds(0.5);
    EXPECT_FALSE(g.scene().Find("FoodBreak")->activeSelf());
    EXPECT_EQ(g.Get<ZB_DragAndDropHandler>().newIconFood, nullptr);
}

// Hunger 94 and 30 a meal: 100 two seconds later, one of the stock gone; the reaction 2.5 s on
// ends the meal, even with the menu closed (and hidden by an attack) in between. A food
// dropped meanwhile breaks without a protest and is not used.
TEST(CreatureFeeding, AMealFillsHungerInTwoSecondsAndEndsWithTheMenuShut) {
    FeedGame g;
    g.StartFreePlay(80);
    FoodButton& cheese = g.Food("Cheese");
    ASSERT_EQ(cheese.addHunger, 30);
    cheese.countProduct = 3;
    g.needs().hunger = 94;
    g.Drag("Cheese", g.Creature());
    EXPECT_EQ(cheese.countProduct, 2);
    EXPECT_TRUE(g.creature().eat);
    g.Sounds();
    g.Drag("Cheese", g.Creature());
    EXPECT_EQ(cheese.countProduct, 2) << "no second meal while it eats";
    EXPECT_FALSE(g.controller().GetBool("No"));
    EXPECT_EQ(g.Heard("foodBreak"), 0);
    g.Get<ZB_FoodButton>().CloseFoodMenu();
    g.Get<Attack>().isAttack = true;
    g.Seconds(1.6);
    EXPECT_NEAR(g.needs().hunger, 100, 0.01f);
    g.Seconds(3);
    EXPECT_FALSE(g.creature().eat) << "the reaction ran with the menu gone";
}

// A food with none of the three reactions that end a meal ends it by itself.
TEST(CreatureFeeding, AMealWithoutAnEndingReactionEndsByItself) {
    FeedGame g;
    g.StartFreePlay(50);
    FoodButton& bread = g.Food("Bread");
    bread.puk = bread.otrizhka = bread.be = false;
    bread.mmm = true;
    const float development = g.Get<ZB_Development>().development;
    g.Drag("Bread", g.Creature());
    ASSERT_TRUE(g.creature().eat);
    g.Seconds(3.5);
    EXPECT_FALSE(g.creature().eat);
    g.Seconds(3);
    EXPECT_GT(g.Get<ZB_Development>().development, development);
}

// With none left a drag makes no icon; the cancel sound once per drag.
TEST(CreatureFeeding, AnEmptyStockRefusesOncePerDrag) {
    FeedGame g;
    g.StartFreePlay(50);
    g.Food("Milk").countProduct = 0;
    g.Sounds();
    g.Drag("Milk", g.Creature());
    EXPECT_EQ(g.Heard("cancel"), 1);
    EXPECT_FALSE(g.creature().eat);
    g.Drag("Milk", g.Creature());
    EXPECT_EQ(g.Heard("cancel"), 1);
    EXPECT_EQ(g.Food("Milk").countProduct, 0);
}

// A full creature refuses: the food breaks without the protest and stays in stock.
TEST(CreatureFeeding, AFullCreatureRefuses) {
    FeedGame g;
    g.StartFreePlay(96);
    g.Sounds();
    g.Drag("Apple", g.Creature());
    EXPECT_EQ(g.Food("Apple").countProduct, 1);
    EXPECT_TRUE(g.controller().GetBool("NoWant"));
    EXPECT_EQ(g.Heard("foodBreak"), 0);
}

// Coins equal to the price buy and leave 0; then the cancel, and nothing changes. Locked foods
// show their lock at level 1 and open at their level.
TEST(CreatureFeeding, TheStoreSellsToTheLastCoinAndLocksByLevel) {
    FeedGame g;
    g.StartFreePlay(80);
    g.Get<ZB_StoreOpenClose>().StoreOpen();
    g.Frames(2);
    ZB_Store_Kitchen& store = g.Get<ZB_Store_Kitchen>();
    ASSERT_EQ(store.products.front().nameProduct, "Apple");
    g.Get<ZB_ScoreCoinsMain>().scoreMainInt = store.products.front().price;
    g.Sounds();
    GameObject* button = store.products.front().newButPref;
    button->GetComponent<Button>()->Click();
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, 0);
    EXPECT_EQ(g.Food("Apple").countProduct, 2);
    button->GetComponent<Button>()->Click();
    EXPECT_EQ(g.Food("Apple").countProduct, 2);
    const auto heard = g.Sounds();
    EXPECT_EQ(heard, (std::vector<std::string>{"kassa", "cancel"}));

    ZB_BuyFoodExperience& pizza = *store.productsExperience.front().newButPref->GetComponent<ZB_BuyFoodExperience>();
    g.Frames(1);
    EXPECT_TRUE(pizza.LockImageObj->activeSelf());
    EXPECT_FALSE(g.Food("Pizza").gameObject()->activeSelf());
    ZB_Experience& e = g.Get<ZB_Experience>();
    e.expLev1 = false;
    e.expLev2 = true;
    g.Get<NextExperience>().foodMenuObj1_2->SetActive(true);  // as the level-up does
    g.Frames(2);
    EXPECT_FALSE(pizza.LockImageObj->activeSelf());
    EXPECT_TRUE(g.Food("Pizza").gameObject()->activeSelf());
}

// Stocks load when the scene starts, menu shut, and save at each save point; junk reads as
// absent (1).
TEST(CreatureFeeding, StocksLoadAtStartAndJunkReadsAsAbsent) {
    FeedGame g;
    g.SaveFreePlay();
    g.prefs->SetInt("productApple", 5);
    g.prefs->SetString("productBread", "lots");
    g.prefs->SetInt("productMilk", -4);
    g.Start();
    g.Frames(1);
    EXPECT_EQ(g.Food("Apple").countProduct, 5);
    EXPECT_EQ(g.Food("Bread").countProduct, 1);
    EXPECT_EQ(g.Food("Milk").countProduct, 1);
    g.Food("Apple").countProduct = 7;
    g.Restart(10);
    g.Frames(1);
    EXPECT_EQ(g.Food("Apple").countProduct, 7);
}

// Ten broken foods leave nothing behind.
TEST(CreatureFeeding, BrokenFoodsLeaveNothingBehind) {
    FeedGame g;
    g.StartFreePlay(50);
    g.Food("Apple").countProduct = 20;
    g.Drag("Apple", {1100, 300});
    g.Seconds(1);
    std::size_t before = 0;
    for (const Component* c : g.scene().components()) before += c->isDestroyed() ? 0 : 1;
    for (int i = 0; i < 10; ++i) g.Drag("Apple", {1100, 300});
    g.Seconds(1);
    std::size_t after = 0;
    for (const Component* c : g.scene().components()) after += c->isDestroyed() ? 0 : 1;
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace wumple::testing
