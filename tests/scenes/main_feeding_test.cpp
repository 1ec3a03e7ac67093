// Feeding from the kitchen's food menu in the real main scene, driven by pointer drags.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "pet/MainEmocions.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rooms/ChangeRoom.h"
#include "rooms/CurrentFood.h"
#include "rooms/DoorsTransform.h"
#include "rooms/FoodButton.h"
#include "rooms/Cereal.h"
#include "rooms/FoodCook.h"
#include "rooms/Saucepan.h"
#include "rooms/FoodsMenu.h"
#include "rooms/TimerForEat.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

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
        pet().hunger = hunger;
        Sounds();
    }
    GameObject& Obj(const char* path) {
        GameObject* o = scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    GameObject& Slot(const char* food) { return *Obj("Canvas/FoodMenu").Find(food); }
    GameObject& holder() { return Obj("CurrentFood/FoodHolder"); }
    MainEmocions& moods() { return Get<MainEmocions>(); }
    Vec2 Centre(const GameObject& o) {
        Vec2 p;
        EXPECT_TRUE(app::ScreenPositionOf(o, p)) << o.Path();
        return p;
    }
    Vec2 PetPoint() { return Centre(Obj("Canvas/PlayerColliderFood")); }
    // Presses on the slot, moves over several frames to `to`, and lets go there.
    void Drag(const char* food, Vec2 to) { DragFrom(Centre(Slot(food)), to); }
    void DragFrom(Vec2 from, Vec2 to) {
        Input& in = engine->input();
        in.QueuePointer(PointerAction::Down, from);
        Frames(1);
        constexpr int kSteps = 8;
        for (int k = 1; k <= kSteps; ++k) {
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
    EXPECT_EQ(menu.childCount(), 9u);  // the backing and eight slots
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
    EXPECT_EQ(g.Obj("Canvas/FoodDrag").childCount(), 2u) << "the dragged icon is gone";
    g.Seconds(3.1);
    EXPECT_EQ(g.holder().childCount(), 0u);
    EXPECT_FALSE(g.moods().isEat);
    // The cooldown was reset by the meal: two drops 2 s apart feed once.
    g.pet().hunger = 50;
    g.Drag("cake", g.PetPoint());
    g.Seconds(2);
    g.Drag("cake", g.PetPoint());
    EXPECT_NEAR(g.pet().hunger, 75, 0.1);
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
    for (Case c : {Case{94.9f, 3.1f, true, false}, Case{95, 3.1f, false, true}, Case{50, 3.0f, false, false},
                   Case{50, 2.9f, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.hunger << " " << c.cooldown);
        Kitchen g;
        g.StartInKitchen(c.hunger);
        g.Get<TimerForEat>().Timer_ForEat = c.cooldown;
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
    EXPECT_NEAR(g.pet().hunger, 75, 0.1);
    EXPECT_NEAR(g.pet().happiness, 75, 0.1);
    EXPECT_NEAR(g.pet().toilet, 55, 0.1);
    EXPECT_EQ(g.holder().childCount(), 1u);
    EXPECT_TRUE(g.moods().isEat);
    EXPECT_FALSE(door.IsOpen) << "the door closes after the dish";
    // The dish reset the cooldown: a menu meal right after it is ignored.
    g.Drag("apple", g.PetPoint());
    EXPECT_NEAR(g.pet().hunger, 75, 0.1);

    // Opened again 10 s after the dish began: nothing, until 20 s after it while left open.
    g.Seconds(9);
    tapDoor();
    ASSERT_TRUE(door.IsOpen);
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
        g.DragFrom(g.Centre(panObj), beside ? Vec2{burner.x - 150, burner.y - 120} : burner);
        if (beside) {
            EXPECT_NEAR((panObj.transform().position() - start).Length(), 0, 1e-4);
            EXPECT_FALSE(pan.NeedToStartPoint);
        } else {
            EXPECT_NEAR((panObj.transform().position() - pan.CookingPoint).Length(), 0, 1e-4);
            EXPECT_TRUE(Played(g.Sounds(), "SaucepanAudio"));
        }
        if (std::string(way) == "taken away") g.DragFrom(g.Centre(panObj), {burner.x - 150, burner.y - 120});
        g.Seconds(2.5);
        EXPECT_NEAR(g.pet().hunger, 50, 0.1);
        g.Seconds(1);
        const bool serves = std::string(way) == "burner";
        EXPECT_NEAR(g.pet().hunger, serves ? 65 : 50, 0.1);
        EXPECT_EQ(g.holder().childCount(), serves ? 1u : 0u);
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
    EXPECT_NEAR(g.pet().hunger, 80, 0.1);
}

}  // namespace
