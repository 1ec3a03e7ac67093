// Feeding from the kitchen's food menu in the real main scene, driven by pointer drags.
#include <gtest/gtest.h>

#include <algorithm>

#include "missions/ManagerMissions.h"
#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "pet/MainEmocions.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "rooms/ChangeRoom.h"
#include "rooms/CurrentFood.h"
#include "rooms/DoorsTransform.h"
#include "rooms/DragAndDropHandler.h"
#include "rooms/SwipeFoodMenu.h"
#include "rooms/FoodButton.h"
#include "rooms/Cereal.h"
#include "rooms/FoodCook.h"
#include "rooms/Saucepan.h"
#include "rooms/DragHint.h"
#include "rooms/FoodsMenu.h"
#include "rooms/TimerForEat.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// Shared steps for the kitchen: StartInKitchen() first, then Drag() for a held food or DragFrom()
// for a plain pointer move. Positions are worked out when asked for, since the slots move with the
// scrolled row.
struct Kitchen : MainGame {
    // A stage-3 pet with `hunger`, in the kitchen, the cooldown long over.
    void StartInKitchen(float hunger = 50) {
        SaveStage(3, 80);
        Start();
        Frames(2);
        Get<ChangeRoom>().ChangeRoomObj(0);
        Frames(1);
        pet().hunger = hunger;
        Seconds(3.5);
        // Set a second time because hunger drifts during the 3.5 s that let the 3 s cooldown run
        // out; without this a test would start from a slightly different value than the one it
        // asked for.
        pet().hunger = hunger;
        Sounds();
    }
    GameObject& Obj(const char* path) {
        GameObject* o = scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    GameObject& Slot(const char* food) { return *Obj("Canvas/FoodMenu/Foods/Content").Find(food); }
    Rect ViewRect() { return Obj("Canvas/FoodMenu/Foods").GetComponent<RectTransform>()->ScreenRect(); }
    ScrollRect& row() { return *Obj("Canvas/FoodMenu/Foods").GetComponent<ScrollRect>(); }
    // Scrolls the row until the food is in view.
    void Reveal(const char* food) {
        // Tries the row at 0, 0.1 and so on up to 1, with a frame after each step for the slots to
        // move. The view is tested before each scroll, so a food already in sight leaves the row
        // where it stands.
        for (int k = 0; k <= 10 && !ViewRect().Contains(Centre(Slot(food))); ++k) {
            row().SetNormalizedPosition({float(k) / 10, 0});
            Frames(1);
        }
    }
    GameObject& holder() { return Obj("CurrentFood/FoodHolder"); }
    // Meals served, as the missions count them.
    int Meals() { return Get<ManagerMissions>().Count(MissionGoal::Eat); }
    MainEmocions& moods() { return Get<MainEmocions>(); }
    Vec2 Centre(const GameObject& o) {
        Vec2 p;
        // EXPECT and not ASSERT, because a fatal check in googletest needs a function that returns
        // void and this one returns the point.
        EXPECT_TRUE(app::ScreenPositionOf(o, p)) << o.Path();
        return p;
    }
    Vec2 PetPoint() { return Centre(Obj("Canvas/PlayerColliderFood")); }
    // Presses on the slot and holds it a moment (the row would scroll otherwise), moves over
    // several frames to `to`, and lets go there.
    void Drag(const char* food, Vec2 to) {
        // The row has to be scrolled first: the slot's centre is read after it, and a press at the
        // old place would land on another food or outside the view. The hold goes 0.05 s past
        // kHoldSeconds, as a shorter press scrolls the row instead of taking the food.
        Reveal(food);
        DragFrom(Centre(Slot(food)), to, DragAndDropHandler::kHoldSeconds + 0.05);
    }
    void DragFrom(Vec2 from, Vec2 to, double hold = 0) {
        Input& in = engine->input();
        in.QueuePointer(PointerAction::Down, from);
        Frames(1);
        Seconds(hold);
        constexpr int kSteps = 8;
        for (int k = 1; k <= kSteps; ++k) {
            // The cast keeps k / kSteps from being an integer division, which would give 0 until
            // the last step. From x = 100 to 180 the pointer passes 110, 120 and on to 180, with
            // one frame after each event, so the drag advances gradually and ends exactly on `to`.
            in.QueuePointer(PointerAction::Move, from + (to - from) * (float(k) / kSteps));
            Frames(1);
        }
        in.QueuePointer(PointerAction::Up, to);
        Frames(1);
    }
};

TEST(MainFeeding, TheFoodRowIsShownInTheKitchenAboveTheRoomButtons) {
    Kitchen g;
    g.StartInKitchen();
    GameObject& menu = g.Obj("Canvas/FoodMenu");
    ASSERT_TRUE(menu.activeInHierarchy());
    const Rect row = menu.GetComponent<RectTransform>()->ScreenRect();
    const Rect bar = g.Obj("Canvas/RoomButtons").GetComponent<RectTransform>()->ScreenRect();
    const Vec2 screen = g.Obj("Canvas").GetComponent<Canvas>()->ScreenSize();
    EXPECT_LE(row.y + row.height, bar.y);  // pixels, y down: the row ends above the bar
    EXPECT_GE(row.x, 0);
    EXPECT_LE(row.x + row.width, screen.x);
    EXPECT_EQ(g.Obj("Canvas/FoodMenu/Foods/Content").childCount(), 16u);  // eight, the store's four and the four gift foods
    // The pet's food collider covers the pet as the camera shows it.
    const Rect petRect = g.Obj("Canvas/PlayerColliderFood").GetComponent<RectTransform>()->ScreenRect();
    Camera* cam = Camera::Main(g.scene());
    const Screen& s = *g.scene().services().screen;
    const Vec3 p = cam->WorldToScreenPoint(g.age().PlayerStages[3]->transform().position() + Vec3{0, 0.4f, 0}, s.width, s.height);
    EXPECT_TRUE(petRect.Contains({p.x, p.y}));
}

TEST(MainFeeding, AFoodDraggedOntoThePetIsEatenAtTheTable) {
    Kitchen g;
    g.StartInKitchen(50);
    g.Drag("apple", g.PetPoint());
    EXPECT_NEAR(g.pet().hunger, 60, 0.1);  // the apple's 10
    EXPECT_TRUE(Played(g.Sounds(), "hru_hru_hru"));
    ASSERT_EQ(g.holder().childCount(), 1u);
    const Vec3 dish = g.holder().child(0)->transform().position();
    const Vec3 point = g.scene().Find("FoodPoint")->transform().position();
    EXPECT_NEAR((dish - point).Length(), 0, 1e-4);
    EXPECT_TRUE(g.moods().isEat);
    // FoodDrag holds two children at rest, so 2 means that the dragged icon has been removed and 3
    // that one is being carried.
    EXPECT_EQ(g.Obj("Canvas/FoodDrag").childCount(), 2u) << "the dragged icon is gone";
    g.Seconds(3.1);
    EXPECT_EQ(g.holder().childCount(), 0u);
    EXPECT_FALSE(g.moods().isEat);
    // The cooldown was reset by the meal: two drops 2 s apart feed once.
    g.pet().hunger = 50;
    g.Drag("cake", g.PetPoint());
    g.Seconds(2);
    g.Drag("cake", g.PetPoint());
    // The first cake lifts 50 by 25 to 75. The second lands a little over 2 s after it, inside the
    // 3 s cooldown, and would otherwise have given 100; with the apple that makes two meals.
    EXPECT_NEAR(g.pet().hunger, 75, 0.1);
    EXPECT_EQ(g.Meals(), 2) << "a drop inside the cooldown is no meal";
}

TEST(MainFeeding, TheFoodRowGlidesByItsArrowsScrollsByASwipeAndGivesAFoodOnlyToAHeldPress) {
    Kitchen g;
    g.StartInKitchen(50);
    const Rect view = g.ViewRect();
    EXPECT_TRUE(view.Contains(g.Centre(g.Slot("apple"))));
    EXPECT_FALSE(view.Contains(g.Centre(g.Slot("cake"))));  // the foods do not all fit
    auto& bar = *g.Obj("Canvas/FoodMenu/Scrollbar").GetComponent<Scrollbar>();
    auto& swipe = *g.Obj("Canvas/FoodMenu").GetComponent<SwipeFoodMenu>();

    // An arrow glides the row a step over a few frames rather than jumping; a glide stops just
    // short of its step (its last frame writes nothing).
    auto press = [&](const char* arrow) {
        g.Tap(g.Centre(g.Obj((std::string("Canvas/FoodMenu/") + arrow).c_str())));
        g.Frames(2);
    };
    press("ArrowRight");
    EXPECT_GT(bar.value(), 0);
    // Two frames after the tap the bar has to have moved, yet by less than half a step; a jump
    // would already stand at changeValue.
    EXPECT_LT(bar.value(), swipe.changeValue * 0.5f);
    g.Seconds(0.5);
    EXPECT_NEAR(bar.value(), swipe.changeValue, 0.01);
    EXPECT_NEAR(g.row().normalizedPosition().x, bar.value(), 1e-4);
    // Four presses in all bring the bar to its end; each gets 0.5 s, so that one glide is over
    // before the next starts.
    for (int k = 0; k < 3; ++k) {
        press("ArrowRight");
        g.Seconds(0.5);
    }
    EXPECT_FLOAT_EQ(bar.value(), 1);  // the bar keeps itself within 0..1
    EXPECT_TRUE(view.Contains(g.Centre(g.Slot("candy"))));  // the last of the row
    press("ArrowLeft");
    g.Seconds(0.5);
    EXPECT_NEAR(bar.value(), 1 - swipe.changeValue, 0.01);

    // A quick swipe across the foods scrolls the row, and the bar follows; no food comes out.
    const float before = g.row().normalizedPosition().x;
    const Vec2 pizza = g.Centre(g.Slot("pizza"));
    // With no hold the move counts as a swipe. Dragging 120 pixels to the right pulls earlier
    // foods into view, so the normalized position falls.
    g.DragFrom(pizza, pizza + Vec2{120, -10});
    EXPECT_LT(g.row().normalizedPosition().x, before);
    EXPECT_NEAR(bar.value(), g.row().normalizedPosition().x, 1e-4);
    EXPECT_EQ(g.Obj("Canvas/FoodDrag").childCount(), 2u);  // no icon left behind
    EXPECT_NEAR(g.pet().hunger, 50, 0.1);

    // A food scrolled out of the row is not there to take, though its slot lies on screen.
    g.row().SetNormalizedPosition({1, 0});
    g.Frames(1);
    const Vec2 burger = g.Centre(g.Slot("burger"));
    ASSERT_FALSE(view.Contains(burger));
    ASSERT_GT(burger.x, 0);
    // The press is held long enough to take a food and ends on the pet, so what must stop this
    // meal is that the slot lies outside the view.
    g.DragFrom(burger, g.PetPoint(), DragAndDropHandler::kHoldSeconds + 0.05);
    EXPECT_NEAR(g.pet().hunger, 50, 0.1);
    EXPECT_EQ(g.holder().childCount(), 0u);

    // Held a moment, a food in view comes out and feeds.
    g.Drag("cake", g.PetPoint());
    EXPECT_NEAR(g.pet().hunger, 75, 0.1);
}

TEST(MainFeeding, ARoomChangeMidDragTakesTheIconAwayAndFeedsNothing) {
    Kitchen g;
    g.StartInKitchen(50);
    FoodButton& apple = *g.Slot("apple").GetComponent<FoodButton>();
    const int stock = apple.countProduct;
    Input& in = g.engine->input();
    const Vec2 from = g.Centre(g.Slot("apple")), to = g.PetPoint();
    in.QueuePointer(PointerAction::Down, from);
    g.Frames(1);
    g.Seconds(DragAndDropHandler::kHoldSeconds + 0.05);
    // The drag is spelled out here instead of calling Drag(), which would release at its end; the
    // room has to change while the pointer is still down.
    for (int k = 1; k <= 8; ++k) {
        in.QueuePointer(PointerAction::Move, from + (to - from) * (float(k) / 8));
        g.Frames(1);
    }
    ASSERT_EQ(g.Obj("Canvas/FoodDrag").childCount(), 3u);  // the icon, over the pet
    ASSERT_TRUE(g.moods().CurrentAnimator->GetBool("Yes"));

    // Another room, from the console or a button, while the finger is still down.
    g.Get<ChangeRoom>().ChangeRoomObj(4);
    g.Frames(1);
    EXPECT_EQ(g.Obj("Canvas/FoodDrag").childCount(), 2u);
    // The slot must have let go of its icon as well, because the Move and Up below still belong to
    // the same press and must find nothing left to carry or feed.
    EXPECT_EQ(g.Slot("apple").GetComponent<FoodsMenu>()->newIconFood, nullptr);
    EXPECT_FALSE(g.moods().CurrentAnimator->GetBool("Yes"));
    in.QueuePointer(PointerAction::Move, to + Vec2{5, 0});
    g.Frames(1);
    in.QueuePointer(PointerAction::Up, to);
    g.Frames(1);
    EXPECT_NEAR(g.pet().hunger, 50, 0.1);
    EXPECT_EQ(g.holder().childCount(), 0u);
    // An interrupted drag is neither a meal nor a drop: the stock stays the same and the splash of
    // a dropped food stays hidden.
    EXPECT_EQ(apple.countProduct, stock);
    EXPECT_FALSE(g.Obj("Canvas/FoodDrag/FoodBreak").activeSelf());

    // Back in the kitchen the menu feeds as before.
    g.Get<ChangeRoom>().ChangeRoomObj(0);
    g.Frames(1);
    g.Drag("apple", g.PetPoint());
    EXPECT_NEAR(g.pet().hunger, 60, 0.1);
}

TEST(MainFeeding, AFoodDroppedBesideThePetFallsAndFeedsNothing) {
    Kitchen g;
    g.StartInKitchen(50);
    g.Drag("bread", {120, 120});
    EXPECT_NEAR(g.pet().hunger, 50, 0.1);
    EXPECT_EQ(g.holder().childCount(), 0u);
    EXPECT_TRUE(Played(g.Sounds(), "Oh"));
    GameObject& splash = g.Obj("Canvas/FoodDrag/FoodBreak");
    EXPECT_TRUE(splash.activeSelf());
    const Rect r = splash.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(r.Contains({120, 120}));
    g.Seconds(0.4);
    EXPECT_FALSE(splash.activeSelf());
}

TEST(MainFeeding, AMealNeedsHungerBelow95AndTheCooldownOver) {
    struct Case {
        float hunger, cooldown;
        bool eats, refuses;
    };
    // Both limits are strict: 94.9 eats and 95 is refused, 3.1 s is enough and 3.0 s is not. The
    // refusal shows for the full pet alone; during the cooldown the food is ignored without a
    // sign.
    for (Case c : {Case{94.9f, 3.1f, true, false}, Case{95, 3.1f, false, true}, Case{50, 3.0f, false, false},
                   Case{50, 2.9f, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.hunger << " " << c.cooldown);
        Kitchen g;
        g.StartInKitchen(c.hunger);
        g.Get<TimerForEat>().Timer_ForEat = c.cooldown;
        // Called directly rather than by a drag, because the hold and the moves would take time
        // and carry the cooldown past the value set just above.
        g.Slot("apple").GetComponent<FoodsMenu>()->AddHunger(10);
        EXPECT_NEAR(g.pet().hunger, c.hunger + (c.eats ? 10 : 0), 1e-3);  // not clamped here
        EXPECT_EQ(g.holder().childCount(), c.eats ? 1u : 0u);
        EXPECT_EQ(g.moods().isNo, c.refuses);
        EXPECT_NEAR(g.Get<TimerForEat>().Timer_ForEat, c.eats ? 0 : c.cooldown, 1e-6);
    }
}

TEST(MainFeeding, ThePetStopsEatingInTheFrameTheTableIsCleared) {
    // The dish and the meal's wait both last 3 s: the frame that takes the dish away ends it.
    {
        Kitchen g;
        g.StartInKitchen(50);
        g.Drag("milk", g.PetPoint());
        ASSERT_TRUE(g.moods().isEat);
        int frames = 0;
        // 400 frames bound the wait in case the dish does not go. The mood is checked right after
        // the frame that empties the holder, so a pet that chews one frame longer fails.
        while (g.holder().childCount() > 0 && frames < 400) {
            g.Frames(1);
            ++frames;
            if (g.holder().childCount() == 0) {
                EXPECT_FALSE(g.moods().isEat) << "frame " << frames;
            }
        }
        EXPECT_LT(frames, 400);
    }
    // A dish that stays longer keeps the pet eating until it goes, or the kitchen is left.
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "kitchen left" : "dish taken away");
        Kitchen g;
        g.StartInKitchen(50);
        GameObject* extra = g.scene().Instantiate(*g.Slot("cheese").GetComponent<FoodsMenu>()->food, &g.holder());
        extra->SetActive(true);
        // This second dish is placed for 5 s beside the 3 s meal, so at 3.5 s the meal's own wait
        // is over and what keeps the pet eating is the dish still on the table.
        g.Get<CurrentFood>().Place(extra, 5);
        g.Drag("cheese", g.PetPoint());
        g.Seconds(3.5);
        EXPECT_TRUE(g.moods().isEat);
        if (leave) {
            g.Get<ChangeRoom>().ChangeRoomObj(ChangeRoom::kBedroomEntry);
            g.Frames(1);
            EXPECT_FALSE(g.moods().isEat);
        } else {
            while (g.holder().childCount() > 0) {
                EXPECT_TRUE(g.moods().isEat);
                g.Frames(1);
            }
            EXPECT_FALSE(g.moods().isEat);
        }
    }
}

TEST(MainFeeding, ASlotKeepsItsSavedStockAndShowsWhenItIsOut) {
    Kitchen g;
    g.prefs->SetInt("productcarrot", 0);
    g.StartInKitchen(50);
    FoodButton& carrot = *g.Slot("carrot").GetComponent<FoodButton>();
    EXPECT_EQ(carrot.countProduct, 0);
    EXPECT_EQ(g.Slot("apple").GetComponent<FoodButton>()->countProduct, 1);  // no key yet
    EXPECT_FALSE(carrot.isReady);
    EXPECT_EQ(g.Slot("carrot").child(0)->GetComponent<Image>()->color, carrot.inactiveColor);
    // The main scene feeds whatever the stock says.
    g.Drag("carrot", g.PetPoint());
    EXPECT_NEAR(g.pet().hunger, 60, 0.1);
    carrot.countProduct = 3;
    g.Frames(1);
    EXPECT_EQ(g.Slot("carrot").child(0)->GetComponent<Image>()->color, carrot.activeColor);
    // Stopping the game writes the stock back: 3 for the carrot changed above, and 1 for the
    // apple, which had no key before.
    g.Stop();
    EXPECT_EQ(g.prefs->GetInt("productcarrot"), 3);
    EXPECT_EQ(g.prefs->GetInt("productapple"), 1);
}

TEST(MainFeeding, OpeningTheOvenServesADishAMomentLaterOncePerTwentySeconds) {
    Kitchen g;
    g.StartInKitchen(50);
    g.pet().happiness = 50;
    g.pet().toilet = 80;
    auto& door = *g.Obj("House/Kitchen/Oven").GetComponent<DoorsTransform>();
    const auto tapDoor = [&] { g.Tap(g.Centre(g.Obj("House/Kitchen/Oven/DoorHinge/Door"))); };
    tapDoor();
    ASSERT_TRUE(door.IsOpen);
    EXPECT_EQ(g.holder().childCount(), 0u);  // still in the oven
    g.Seconds(1);
    // The dish gives 25 hunger and 25 happiness and costs 25 of toilet: 50 to 75, 50 to 75 and 80
    // to 55.
    EXPECT_NEAR(g.pet().hunger, 75, 0.1);
    EXPECT_NEAR(g.pet().happiness, 75, 0.1);
    EXPECT_NEAR(g.pet().toilet, 55, 0.1);
    EXPECT_EQ(g.holder().childCount(), 1u);
    EXPECT_EQ(g.Meals(), 1);
    EXPECT_TRUE(g.moods().isEat);
    EXPECT_FALSE(door.IsOpen) << "the door closes after the dish";
    // The dish reset the cooldown: a menu meal right after it is ignored.
    g.Drag("apple", g.PetPoint());
    EXPECT_NEAR(g.pet().hunger, 75, 0.1);

    // Opened again 10 s after the dish began: nothing, until 20 s after it while left open.
    g.Seconds(9);
    tapDoor();
    ASSERT_TRUE(door.IsOpen);
    // Counted from the first dish, 1, 9 and 9.5 s have passed plus the short drag, still under 20.
    // The next 1.5 s cross that mark with the door left open, and the second dish brings 75 to
    // 100. The margin of 0.3 leaves room for the hunger lost while waiting.
    g.Seconds(9.5);
    EXPECT_NEAR(g.pet().hunger, 75, 0.3);
    g.Seconds(1.5);
    EXPECT_NEAR(g.pet().hunger, 100, 0.3);
}

TEST(MainFeeding, TheOvenNeverDrawsTheLastDishOfItsList) {
    Kitchen g;
    g.StartInKitchen(50);
    FoodCook& oven = g.Get<FoodCook>();
    ASSERT_EQ(oven.Foods.size(), 3u);
    // With three dishes the draw must give 0 or 1 and leave out 2; with a single dish it still has
    // to give 0. If the two indices are about equally likely, 200 draws make it practically
    // certain that both turn up.
    std::vector<int> seen(3, 0);
    for (int k = 0; k < 200; ++k) ++seen[static_cast<std::size_t>(oven.DrawIndex())];
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_EQ(seen[2], 0);
    oven.Foods.resize(1);
    EXPECT_EQ(oven.DrawIndex(), 0);
}

TEST(MainFeeding, TheSaucepanCooksOnTheBurnerAndOnlyThere) {
    for (const char* way : {"burner", "beside", "taken away"}) {
        SCOPED_TRACE(way);
        Kitchen g;
        g.StartInKitchen(50);
        GameObject& panObj = g.Obj("House/Kitchen/Oven/Saucepan");
        Saucepan& pan = *panObj.GetComponent<Saucepan>();
        const Vec3 start = panObj.transform().position();
        const Vec2 burner = g.Centre(g.Obj("House/Kitchen/Oven/Burner"));
        const bool beside = std::string(way) == "beside";
        // Screen y runs downwards, so the point beside lies 150 pixels left of the burner and 120
        // above it. Let go there, the pan is back at its start at once and nothing cooks.
        g.DragFrom(g.Centre(panObj), beside ? Vec2{burner.x - 150, burner.y - 120} : burner);
        if (beside) {
            EXPECT_NEAR((panObj.transform().position() - start).Length(), 0, 1e-4);
            EXPECT_FALSE(pan.NeedToStartPoint);
        } else {
            EXPECT_NEAR((panObj.transform().position() - pan.CookingPoint).Length(), 0, 1e-4);
            EXPECT_TRUE(Played(g.Sounds(), "SaucepanAudio"));
        }
        // The pan has already settled on the burner before this second drag lifts it off, so the
        // case shows that cooking once begun is called off.
        if (std::string(way) == "taken away") g.DragFrom(g.Centre(panObj), {burner.x - 150, burner.y - 120});
        // The two waits bracket the cooking time: nothing yet at 2.5 s, and by 3.5 s the burner
        // case has served its 15 points. In all three cases the pan ends at its start.
        g.Seconds(2.5);
        EXPECT_NEAR(g.pet().hunger, 50, 0.1);
        g.Seconds(1);
        const bool serves = std::string(way) == "burner";
        EXPECT_NEAR(g.pet().hunger, serves ? 65 : 50, 0.1);
        EXPECT_EQ(g.holder().childCount(), serves ? 1u : 0u);
        EXPECT_EQ(g.Meals(), serves ? 1 : 0);
        EXPECT_NEAR((panObj.transform().position() - start).Length(), 0, 1e-4);
    }
}

TEST(MainFeeding, TheCerealBoxPoursOnePortionAtATime) {
    Kitchen g;
    g.StartInKitchen(40);
    g.pet().happiness = 50;
    g.pet().toilet = 80;
    GameObject& box = g.Obj("House/Kitchen/CerealBox");
    const Vec3 start = box.transform().position();
    const Vec2 plate = g.Centre(g.Obj("House/Kitchen/Tarelka"));
    const Vec2 from = g.Centre(box);
    // Held over the plate: one portion, however long it stays.
    Input& in = g.engine->input();
    in.QueuePointer(PointerAction::Down, from);
    g.Frames(1);
    // No release follows these moves, since the box has to stay over the plate. One portion adds
    // 20 hunger and 20 happiness and takes 25 from toilet.
    for (int k = 1; k <= 8; ++k) {
        in.QueuePointer(PointerAction::Move, from + (plate - from) * (float(k) / 8));
        g.Frames(1);
    }
    EXPECT_NEAR(g.pet().hunger, 60, 0.1);
    EXPECT_NEAR(g.pet().happiness, 70, 0.1);
    EXPECT_NEAR(g.pet().toilet, 55, 0.1);
    EXPECT_EQ(g.holder().childCount(), 1u);
    EXPECT_TRUE(Played(g.Sounds(), "CerealAudio"));
    g.Seconds(1);
    in.QueuePointer(PointerAction::Up, plate);
    g.Frames(1);
    EXPECT_NEAR((box.transform().position() - start).Length(), 0, 1e-4);
    // Back over the plate while the portion is still there: no second portion.
    g.DragFrom(g.Centre(box), plate);
    EXPECT_NEAR(g.pet().hunger, 60, 0.1);
    // Once it has been eaten (2 s), a new pour gives a new one.
    g.Seconds(1.2);
    EXPECT_EQ(g.holder().childCount(), 0u);
    g.DragFrom(g.Centre(box), plate);
    // 60 and another 20. Three pours were made, yet two meals count, because the middle one found
    // a portion still on the table.
    EXPECT_NEAR(g.pet().hunger, 80, 0.1);
    EXPECT_EQ(g.Meals(), 2);
}

}  // namespace

TEST(MainFeeding, TheLastStageCooksNothing) {
    for (const char* way : {"oven", "saucepan", "cereal"}) {
        SCOPED_TRACE(way);
        Kitchen g;
        // The start is written out because StartInKitchen() saves stage 3 and this test needs 13.
        g.SaveStage(13, 80);
        g.Start();
        g.Frames(2);
        g.Get<ChangeRoom>().ChangeRoomObj(0);
        g.Seconds(3.5);
        const std::string w = way;
        if (w == "oven") g.Tap(g.Centre(g.Obj("House/Kitchen/Oven/DoorHinge/Door")));
        if (w == "saucepan")
            g.DragFrom(g.Centre(g.Obj("House/Kitchen/Oven/Saucepan")), g.Centre(g.Obj("House/Kitchen/Oven/Burner")));
        if (w == "cereal") g.DragFrom(g.Centre(g.Obj("House/Kitchen/CerealBox")), g.Centre(g.Obj("House/Kitchen/Tarelka")));
        // Four seconds cover the slowest way, the saucepan, which serves within 3.5 s, so an empty
        // holder means that nothing was cooked rather than a dish yet to come.
        g.Seconds(4);
        EXPECT_EQ(g.holder().childCount(), 0u) << "nothing is served at the last stage";
        EXPECT_FALSE(g.moods().isEat);
        EXPECT_FALSE(g.moods().isCry);
    }
}

TEST(MainFeeding, ATapOnWhatIsDraggedRocksItAndSaysDragMe) {
    for (const char* what : {"House/Kitchen/Oven/Saucepan", "House/Kitchen/CerealBox"}) {
        SCOPED_TRACE(what);
        Kitchen g;
        g.StartInKitchen(50);
        GameObject& thing = g.Obj(what);
        auto* hint = thing.GetComponent<DragHint>();
        ASSERT_NE(hint, nullptr);
        ASSERT_NE(hint->hint, nullptr);
        EXPECT_FALSE(hint->hint->activeSelf());
        const Quat rest = thing.transform().localRotation;
        g.engine->input().QueuePointer(PointerAction::Down, g.Centre(thing));
        g.Frames(1);
        g.engine->input().QueuePointer(PointerAction::Up, g.Centre(thing));
        g.Frames(4);
        EXPECT_TRUE(hint->hint->activeSelf());
        const Quat now = thing.transform().localRotation;
        // This is the dot product of two unit quaternions, 1 for equal rotations; the absolute
        // value is taken because q and -q turn alike. Below 0.99999 the object has turned by more
        // than about half a degree.
        EXPECT_LT(std::fabs(now.x * rest.x + now.y * rest.y + now.z * rest.z + now.w * rest.w), 0.99999f) << "it rocks";
        g.Seconds(hint->hintSeconds + 0.2);
        EXPECT_FALSE(hint->hint->activeSelf());
        EXPECT_EQ(g.holder().childCount(), 0u) << "a tap serves nothing";
    }
}
