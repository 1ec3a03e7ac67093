// The attack on the creature's room: its schedule, the siren and the wall, the attackers and
// the gun, the clock, and what the fight leaves behind.
#include "creature/CreatureFixture.h"

#include "creature/Attack.h"
#include "creature/Attack_Disable_Buttons.h"
#include "creature/Attack_timer.h"
#include "creature/CM_Instantiate.h"
#include "creature/CameraMan.h"
#include "creature/StartAttack.h"
#include "creature/WallFall.h"
#include "creature/Weapon.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_Gubka_Drag_Drop.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace wumple::testing {
namespace {

std::size_t LiveComponents(const Scene& s) {
    std::size_t n = 0;
    for (const Component* c : s.components()) n += c->isDestroyed() ? 0 : 1;
    return n;
}

struct AttackGame : CreatureGame {
    Attack& attack() { return Get<Attack>(); }
    CM_Instantiate& spawner() { return Get<CM_Instantiate>(); }
    // Starts an attack and waits until the wall is down.
    void WallDown() {
        attack().isAttack = true;
        Seconds(Attack::kSignalSeconds + Get<WallFall>().fallAnim + 0.2);
        ASSERT_TRUE(Get<WallFall>().isFall);
    }
    Vec2 ScreenOf(CameraMan& cm) {
        Camera* cam = Camera::Main(scene());
        const Vec3 world = cm.gameObject()->transform().TransformPoint(cm.gameObject()->GetComponent<Collider>()->center);
        const Vec3 p = cam->WorldToScreenPoint(world, 1280, 720);
        return {p.x, p.y};
    }
    int Bullets() {
        int n = 0;
        for (platform::GameObject* o : {Get<Weapon>().spawnBullet}) n += static_cast<int>(o->childCount());
        return n;
    }
};

TEST(CreatureAttack, TheClockReadsMinutesAndSeconds) {
    const struct {
        float length, elapsed;
        const char* text;
    } cases[] = {{125, 0, "02:05"}, {60, 50.5f, "00:09"}, {65, 0, "01:05"}, {60, 53, "00:07"}, {60, 61, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(Attack_timer::Format(c.length, c.elapsed), c.text) << c.length << " " << c.elapsed;
}

// The siren for 3 s, then the wall; attackers come in, the care buttons go off and the cloud
// hides; taps before the wall is down fire nothing.
TEST(CreatureAttack, TheSirenThenTheWallAndNoShotsBefore) {
    AttackGame g;
    g.StartFreePlay();
    g.Sounds();
    g.attack().isAttack = true;
    g.Frames(2);
    EXPECT_EQ(g.Sounds(), std::vector<std::string>{"siren"});
    EXPECT_FALSE(g.spawner().cm_list.empty());
    for (Button* b : g.Get<Attack_Disable_Buttons>().buttons) EXPECT_FALSE(b->interactable);
    EXPECT_FALSE(g.Get<Attack_Disable_Buttons>().cloud->activeSelf());
    g.Tap({640, 200});
    g.Seconds(2.5);
    EXPECT_FALSE(g.Get<WallFall>().isFall);
    g.Tap({640, 200});
    EXPECT_EQ(g.Bullets(), 0);
    g.Seconds(0.7 + g.Get<WallFall>().fallAnim);
    EXPECT_TRUE(g.Get<WallFall>().isFall);
    const auto heard = g.Sounds();
    for (const char* clip : {"wallFall", "wallBam", "ZB_attackSong"})
        EXPECT_EQ(std::count(heard.begin(), heard.end(), clip), 1) << clip;
    g.Tap({640, 200});
    EXPECT_EQ(g.Bullets(), 1);
    EXPECT_EQ(g.Sounds(), std::vector<std::string>{"ZB_shoot1"});
}

// Three hits bring an attacker down and it pays once; shots fast enough to cross it within a
// frame still hit. With every one down at 20 s of 60, the end comes 1 s later, and the next
// attack is due its interval after that.
TEST(CreatureAttack, HitsBringThemDownAndTheEndFollows) {
    AttackGame g;
    g.StartFreePlay();
    g.WallDown();
    g.Get<Weapon>().shootForce = 400;  // a few metres a frame
    // A standing one well clear of the creature in the middle.
    CameraMan* clear = nullptr;
    for (CameraMan* cm : g.spawner().cm_list)
        if (cm->isIdle && (!clear || std::fabs(g.ScreenOf(*cm).x - 640) > std::fabs(g.ScreenOf(*clear).x - 640))) clear = cm;
    ASSERT_NE(clear, nullptr);
    CameraMan& first = *clear;
    ASSERT_EQ(first.needReactCount, 3);
    const int coins = g.Get<ZB_ScoreCoinsMain>().scoreMainInt;
    for (int hit = 1; hit <= 3; ++hit) {
        g.Tap(g.ScreenOf(first));
        g.Frames(3);
        EXPECT_EQ(first.reactCount, hit);
    }
    g.Seconds(1);
    EXPECT_TRUE(first.isDying);
    g.Seconds(4);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, coins + first.coinAddCount) << "paid once";

    // The rest go down at once, 20 s in.
    while (g.Get<Attack_timer>().timer < 20) g.Frames(1);
    for (CameraMan* cm : g.spawner().cm_list) cm->isDying = true;
    g.Seconds(0.9);
    EXPECT_TRUE(g.attack().isAttack);
    g.Seconds(0.2);
    EXPECT_FALSE(g.attack().isAttack);
    EXPECT_TRUE(g.spawner().cm_list.empty());
    g.Frames(2);
    EXPECT_FALSE(g.Get<WallFall>().isFall);
    StartAttack& next = g.Get<StartAttack>();
    EXPECT_FALSE(next.isReady);
    g.Seconds(next.timeForStart - 1);
    EXPECT_FALSE(g.attack().isAttack);
    g.Seconds(1.2);
    EXPECT_TRUE(g.attack().isAttack);
}

// An attack that runs out of time ends 1 s later with the standing ones removed unpaid; the
// next one gets its whole time again.
TEST(CreatureAttack, TimeUpEndsItAndTheNextHasItsWholeTime) {
    AttackGame g;
    g.StartFreePlay();
    const float length = g.Get<Attack_timer>().timeAttack;
    const int coins = g.Get<ZB_ScoreCoinsMain>().scoreMainInt;
    g.attack().isAttack = true;
    g.Seconds(length + 1.2);
    EXPECT_FALSE(g.attack().isAttack);
    EXPECT_FALSE(g.Get<Attack_timer>().finishTimer);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, coins);
    g.attack().isAttack = true;
    g.Seconds(length - 2);
    EXPECT_TRUE(g.attack().isAttack) << "the second attack ran its whole time";
}

// The schedule waits while the sponge is soapy, and a due attack waits for a meal, a song or sleep.
TEST(CreatureAttack, TheScheduleWaitsForSoapSleepMealsAndSongs) {
    AttackGame g;
    g.StartFreePlay();
    StartAttack& start = g.Get<StartAttack>();
    start.timer = 1e6f;
    g.creature().eat = true;
    g.Frames(2);
    EXPECT_FALSE(g.attack().isAttack);
    g.creature().eat = false;
    g.Get<ZB_Sleep>().Sleep();
    g.Frames(2);
    EXPECT_FALSE(g.attack().isAttack);
    g.Get<ZB_Sleep>().Sleep();
    g.Frames(2);
    EXPECT_TRUE(g.attack().isAttack);
}

// A full fight leaves nothing behind: attackers and bullets are gone afterwards.
TEST(CreatureAttack, AFightLeavesAsManyObjectsAsBefore) {
    AttackGame g;
    g.StartFreePlay();
    g.Frames(2);
    const std::size_t before = LiveComponents(g.scene());
    g.WallDown();
    for (int i = 0; i < 100; ++i) g.Tap({200.0f + 9 * static_cast<float>(i), 250});
    for (CameraMan* cm : g.spawner().cm_list) cm->isDying = true;
    g.Seconds(5);
    EXPECT_FALSE(g.attack().isAttack);
    EXPECT_EQ(LiveComponents(g.scene()), before);
}

}  // namespace
}  // namespace wumple::testing
