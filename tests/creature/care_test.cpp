// Washing the creature (sponge, lather, shower, shine) and curing it in the hospital, through
// the scene's own sponge, shower and hospital button.
#include "creature/CreatureFixture.h"

#include "creature/Attack.h"
#include "creature/Shpric.h"
#include "creature/StartAttack.h"
#include "creature/ZB_Dush.h"
#include "creature/ZB_Dush_UpDown.h"
#include "creature/ZB_Gubka.h"
#include "creature/ZB_Gubka_Drag_Drop.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace wumple::testing {
namespace {

struct WashGame : CreatureGame {
    ZB_Gubka_Drag_Drop& sponge() { return Get<ZB_Gubka_Drag_Drop>(); }
    ZB_Dush& shower() { return Get<ZB_Dush>(); }
    GameObject* bubbles() { return Get<ZB_Gubka>().parentBubble; }
    Vec2 ScreenOf(Vec3 world) {
        const Vec3 p = Camera::Main(scene())->WorldToScreenPoint(world, 1280, 720);
        return {p.x, p.y};
    }
    void ShowTools() {
        scene().Find("WashTools")->SetActive(true);
        Frames(1);
    }
    // Presses on `what`, moves through `path` one point a frame, and lets go.
    void DragThrough(GameObject* what, const std::vector<Vec2>& path) {
        engine->input().QueuePointer(PointerAction::Down, ScreenOf(what->transform().position()));
        Frames(1);
        for (Vec2 p : path) {
            engine->input().QueuePointer(PointerAction::Move, p);
            Frames(1);
        }
        engine->input().QueuePointer(PointerAction::Up, path.back());
        Frames(1);
    }
    std::vector<Vec2> Rubbing(int strokes) {
        std::vector<Vec2> path;
        const Vec2 at = ScreenOf({0, 0.7f, 0.3f});
        for (int i = 0; i < strokes; ++i) path.push_back(at + Vec2{i % 2 ? 70.0f : -70.0f, i % 4 < 2 ? 20.0f : -20.0f});
        return path;
    }
};

// Rubbing the creature gathers distance and lather, at most 11 bubbles; a sponge held still on
// it adds nothing.
TEST(CreatureWash, RubbingLathersUpToElevenBubbles) {
    WashGame g;
    g.StartFreePlay(30);
    g.ShowTools();
    g.sponge().needDistance = 1000;  // not ready yet: the lather stays
    std::vector<Vec2> path = g.Rubbing(80);
    g.DragThrough(g.sponge().gameObject(), path);
    EXPECT_GT(g.sponge().distance, 1);
    EXPECT_EQ(g.bubbles()->childCount(), 11u);

    // Held still on the creature: nothing more.
    const float rubbed = g.sponge().distance;
    const Vec2 still = path.back();
    g.engine->input().QueuePointer(PointerAction::Down, g.ScreenOf(g.sponge().gameObject()->transform().position()));
    g.Frames(1);
    g.engine->input().QueuePointer(PointerAction::Move, still);
    g.Frames(2);
    const float placed = g.sponge().distance;
    g.Seconds(1);
    EXPECT_FLOAT_EQ(g.sponge().distance, placed);
    EXPECT_GE(placed, rubbed);
    g.engine->input().QueuePointer(PointerAction::Up, still);
    g.Frames(1);
}

// Rubbed enough, the shower comes down; spraying rinses the bubbles off one by one, then the
// creature shines: cleanliness 70 -> 100 once, development, and the wash starts over.
TEST(CreatureWash, TheShowerRinsesThenTheCreatureShines) {
    WashGame g;
    g.StartFreePlay(70);
    g.ShowTools();
    g.Sounds();
    g.DragThrough(g.sponge().gameObject(), g.Rubbing(60));
    ASSERT_TRUE(g.sponge().isReadyDush);
    g.Seconds(1.5);
    EXPECT_FALSE(g.Get<ZB_Dush_UpDown>().isUp);
    const std::size_t lather = g.bubbles()->childCount();
    ASSERT_GT(lather, 0u);
    const float development = g.Get<ZB_Development>().development;
    // Spray over the creature long enough to rinse every bubble and then some.
    std::vector<Vec2> spray;
    const int frames = static_cast<int>((float(lather) + 2) * g.shower().timeDestroyBubble * 60) + 10;
    for (int i = 0; i < frames; ++i) spray.push_back(g.ScreenOf({0.1f * float(i % 3), 1.4f, 0.5f}));
    g.DragThrough(g.shower().gameObject(), spray);
    EXPECT_EQ(g.bubbles()->childCount(), 0u);
    g.Seconds(2.1);
    EXPECT_NEAR(g.needs().toilet, 100, 0.01f);  // draining again from 100
    g.Seconds(g.shower().shineTime);
    EXPECT_FALSE(g.shower().isShine);
    EXPECT_FLOAT_EQ(g.sponge().distance, 0);
    g.Seconds(2.5);
    EXPECT_GT(g.Get<ZB_Development>().development, development);
    const auto heard = g.Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ZB_wow"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ZB_done"), 1);
}

// Cure at health 90: 100 in 2 s; the fee comes after the syringe and 1.5 s more, as a count of
// its own, so coins won meanwhile stay.
TEST(CreatureHospital, TheCureThenTheFee) {
    WashGame g;
    g.StartFreePlay(90);
    Shpric& h = g.Get<Shpric>();
    ZB_ScoreCoinsMain& wallet = g.Get<ZB_ScoreCoinsMain>();
    wallet.scoreMainInt = 100;
    g.Sounds();
    h.Hospital();
    g.Seconds(2.05);
    EXPECT_NEAR(g.needs().sick, 100, 0.01f);
    EXPECT_EQ(wallet.scoreMainInt, 100);
    g.Seconds(h.shpricAnimation - 0.1 - 2.05 + 1.4);
    EXPECT_EQ(wallet.scoreMainInt, 100);
    wallet.scoreMainInt += 7;  // a reward lands meanwhile
    g.Seconds(1.2);
    EXPECT_EQ(wallet.scoreMainInt, 107 - h.coinCount);
    EXPECT_FALSE(h.isHospital);
    const auto heard = g.Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "kassa"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ZB_shpric"), 1);
}

// The fee never takes the balance below 0, whatever was spent meanwhile.
TEST(CreatureHospital, TheFeeNeverGoesBelowZero) {
    WashGame g;
    g.StartFreePlay(50);
    Shpric& h = g.Get<Shpric>();
    ZB_ScoreCoinsMain& wallet = g.Get<ZB_ScoreCoinsMain>();
    wallet.scoreMainInt = h.coinCount + 5;
    h.Hospital();
    g.Seconds(h.shpricAnimation + 1.0);
    wallet.scoreMainInt = 3;  // spent in the store meanwhile
    g.Seconds(2);
    EXPECT_EQ(wallet.scoreMainInt, 0);
}

// A balance equal to the fee is not enough: the cancel, no cure, and after the tutorial an
// attack. A healthy creature refuses and pays nothing.
TEST(CreatureHospital, TooFewCoinsBringAnAttackAndAHealthyOneRefuses) {
    WashGame g;
    g.StartFreePlay(50);
    Shpric& h = g.Get<Shpric>();
    g.Get<ZB_ScoreCoinsMain>().scoreMainInt = h.coinCount;
    g.Sounds();
    h.Hospital();
    g.Seconds(3);
    EXPECT_NEAR(g.needs().sick, 50, 0.1f) << "no cure";
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, h.coinCount);
    EXPECT_TRUE(g.Get<Attack>().isAttack);
    auto heard = g.Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "cancel"), 1);

    WashGame well;
    well.StartFreePlay(96);
    well.Get<Shpric>().Hospital();
    well.Frames(1);
    EXPECT_TRUE(well.controller().GetBool("NoWant"));
    EXPECT_FALSE(well.Get<Shpric>().isHospital);
}

// The attack schedule stands still while the sponge carries soap.
TEST(CreatureWash, TheAttackClockWaitsWhileTheSpongeIsSoapy) {
    WashGame g;
    g.StartFreePlay(50);
    StartAttack& start = g.Get<StartAttack>();
    g.sponge().distance = 1;
    const float before = start.timer;
    g.Seconds(2);
    EXPECT_EQ(start.timer, before);
    g.sponge().distance = 0;
    g.Seconds(1);
    EXPECT_GT(start.timer, before);
}

}  // namespace
}  // namespace wumple::testing
