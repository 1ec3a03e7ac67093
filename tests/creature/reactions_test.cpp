// The creature's reactions: the happy actions and their refusal, taps, stroking, meals, the
// sleep they end, the thought cloud and the need bars, and the parasite's outings and copies.
#include "creature/CreatureFixture.h"

#include "content/sound/SoundBank.h"
#include "creature/Attack.h"
#include "creature/CloudMessages.h"
#include "creature/Parasite_Animation.h"
#include "creature/Room_sounds.h"
#include "creature/SP_WalkOut.h"
#include "creature/ZB_DayNight.h"
#include "creature/ZB_Buttons_Fill.h"
#include "creature/ZB_FoodReactions.h"
#include "creature/ZB_HappyButtons.h"
#include "creature/ZB_Sounds.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wumple::testing {
namespace {

int Heard(const std::vector<std::string>& sounds, const std::string& clip) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
}

// Where an object's collider shows on the screen.
Vec2 ScreenOf(CreatureGame& g, GameObject* o) {
    Camera* cam = Camera::Main(g.scene());
    const Vec3 world = o->transform().TransformPoint(o->GetComponent<Collider>()->center);
    const Vec3 p = cam->WorldToScreenPoint(world, 1280, 720);
    return {p.x, p.y};
}

// At happiness 95 each of the three happy actions is refused, and happiness stays put.
TEST(CreatureReactions, AHappyCreatureRefusesAllThreeActions) {
    CreatureGame g;
    g.StartFreePlay();
    g.Sounds();
    ZB_HappyButtons& buttons = g.Get<ZB_HappyButtons>();
    for (void (ZB_HappyButtons::*press)() : {&ZB_HappyButtons::Button1, &ZB_HappyButtons::Button2, &ZB_HappyButtons::Button3}) {
        g.needs().happiness = 95;
        (buttons.*press)();
        g.Frames(1);
        EXPECT_TRUE(g.controller().GetBool("NoWant"));
        EXPECT_FALSE(g.controller().GetBool("Song") || g.controller().GetBool("WashOut") ||
                     g.controller().GetBool("GreenButton"));
        g.Seconds(2);
        EXPECT_FALSE(g.controller().GetBool("NoWant"));
    }
    EXPECT_EQ(Heard(g.Sounds(), "ZB_noWant"), 3);
}

// The song: 50 + 30 happiness over 10 s, development when the song's clip ends, and the
// parasite sings along.
TEST(CreatureReactions, TheSongCheersUpOverTenSecondsAndDevelops) {
    CreatureGame g;
    g.StartFreePlay();
    g.Sounds();
    ZB_Wumple& w = g.needs();
    ZB_Development& d = g.Get<ZB_Development>();
    w.happiness = 50;
    g.Get<ZB_HappyButtons>().Button2();
    EXPECT_EQ(Heard(g.Sounds(), "ZB_song"), 1);
    g.Frames(2);
    EXPECT_TRUE(g.Get<Parasite_Animation>().animator->GetBool("Song"));
    g.Seconds(5);
    EXPECT_NEAR(w.happiness, 65, 0.5f);
    g.Seconds(5);
    EXPECT_NEAR(w.happiness, 80, 0.01f);
    EXPECT_FALSE(g.creature().isSong);
    g.Seconds(2.1);
    EXPECT_FLOAT_EQ(d.development, static_cast<float>(d.addDevHappy));
}

// Taps alternate between the two reactions; one whose reaction still runs pays nothing but
// still counts. Each finished tap pays a coin and an experience point.
TEST(CreatureReactions, TapsAlternateAndPayOncePerReaction) {
    CreatureGame g;
    g.StartFreePlay();
    g.Sounds();
    ZB_Animation_Toilet& c = g.creature();
    const int coins = g.Get<ZB_ScoreCoinsMain>().scoreMainInt;
    c.Pick();  // tap 1
    c.Pick();  // tap 2
    c.Pick();  // tap 1 again, still running: ignored, but the next is tap 2
    g.Frames(1);
    EXPECT_TRUE(c.isPick1);
    EXPECT_TRUE(c.isPick2);
    const auto heard = g.Sounds();
    EXPECT_EQ(Heard(heard, "ZB_pick1"), 1);
    EXPECT_EQ(Heard(heard, "ZB_pick2"), 1);
    EXPECT_TRUE(c.pick) << "the ignored tap flipped the turn too";
    g.Seconds(4);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, coins + 2);
    EXPECT_EQ(g.Get<ZB_Experience>().experience, 2);

    g.Get<Attack>().isAttack = true;
    c.Pick();
    g.Seconds(4);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, coins + 2) << "a tap during an attack does nothing";
    EXPECT_TRUE(c.pick);
}

// A tap wakes the creature: its sleep ends, and the snore stops with it; night turns to day.
TEST(CreatureReactions, ATapEndsTheSleepAndTheSnore) {
    CreatureGame g;
    g.StartFreePlay();
    ZB_Sleep& sleep = g.Get<ZB_Sleep>();
    sleep.Sleep();
    g.Frames(2);
    EXPECT_TRUE(sleep.isSleep);
    EXPECT_FALSE(g.Get<ZB_DayNight>().isDay);
    g.audio.TakeRecords();
    g.creature().Pick();
    g.Frames(2);
    EXPECT_FALSE(sleep.isSleep);
    EXPECT_TRUE(g.Get<ZB_DayNight>().isDay);
    bool snoreStopped = false;
    for (const SoundRecord& r : g.audio.TakeRecords())
        snoreStopped = snoreStopped || (r.kind == SoundRecord::Kind::Stop && r.clip == "ZB_snore");
    EXPECT_TRUE(snoreStopped);
}

// Holding the pointer on the creature strokes it; a tap on it plays, pays, and cuts a song.
TEST(CreatureReactions, APressHeldOnTheCreatureStrokesIt) {
    CreatureGame g;
    g.StartFreePlay();
    ZB_Wumple& w = g.needs();
    w.happiness = 40;
    const Vec2 at = ScreenOf(g, g.levels().zorbo);
    g.engine->input().QueuePointer(PointerAction::Down, at);
    g.Seconds(2);
    EXPECT_TRUE(g.controller().GetBool("Happy"));
    EXPECT_GT(w.happiness, 40 + 1.5f * g.config.creature->speedHappy);
    g.engine->input().QueuePointer(PointerAction::Up, at);
    g.Frames(1);
    EXPECT_FALSE(g.controller().GetBool("Happy"));
    const float stroked = w.happiness;
    g.Seconds(1);
    EXPECT_LE(w.happiness, stroked);

    w.happiness = 40;
    g.Get<ZB_HappyButtons>().Button2();
    g.Frames(1);
    g.Sounds();
    g.Tap(at);
    EXPECT_FALSE(g.controller().GetBool("Song"));
    EXPECT_TRUE(g.controller().GetBool("Pick1") || g.controller().GetBool("Pick2"));
}

// After a meal each reaction plays its pose and ends the meal: eating over, development added;
// in the tutorial the feeding step is done.
TEST(CreatureReactions, AMealsReactionEndsTheMeal) {
    for (const char* reaction : {"Puk", "Otrizhka", "Be"}) {
        SCOPED_TRACE(reaction);
        CreatureGame g;
        g.Start();
        g.Frames(1);
        g.Call("ZB_NewGame.NewGame");
        g.Frames(1);
        ZB_Animation_Toilet& c = g.creature();
        c.Eat();
        EXPECT_TRUE(c.eat);
        g.Call("ZB_FoodReactions#0." + std::string(reaction));
        g.Frames(1);
        EXPECT_TRUE(g.controller().GetBool(reaction));
        g.Seconds(2);
        EXPECT_FALSE(g.controller().GetBool(reaction));
        EXPECT_FALSE(c.eat);
        EXPECT_TRUE(g.Get<ZB_Tutorial>().isDropFood);
        g.Seconds(2.1);
        EXPECT_FLOAT_EQ(g.Get<ZB_Development>().development, static_cast<float>(g.Get<ZB_Development>().addDevEat));
    }
}

// The cloud shows the most urgent need, hunger first; nothing while fine or busy; the sleeping
// cloud while asleep.
TEST(CreatureReactions, TheCloudShowsTheMostUrgentNeed) {
    CreatureGame g;
    g.StartFreePlay();
    CloudMessages& cloud = g.Get<CloudMessages>();
    ZB_Wumple& w = g.needs();
    const struct {
        float hunger, toilet, sick, sleep;
        platform::SpritePtr CloudMessages::*picture;  // null: no cloud
    } cases[] = {{59, 30, 100, 100, &CloudMessages::hungerSprite}, {60.5f, 39, 30, 20, &CloudMessages::toiletSprite},
                 {80, 40.5f, 39, 20, &CloudMessages::sickSprite},  {80, 90, 90, 29, &CloudMessages::sleepSprite},
                 {80, 90, 90, 30.5f, nullptr}};
    for (const auto& c : cases) {
        w.hunger = c.hunger;
        w.toilet = c.toilet;
        w.sick = c.sick;
        w.sleep = c.sleep;
        g.Frames(1);
        EXPECT_EQ(cloud.cloudObj->activeSelf(), c.picture != nullptr) << c.hunger << " " << c.toilet;
        if (c.picture) {
            EXPECT_EQ(cloud.imageCloud->sprite, cloud.*c.picture);
        }
    }
    w.hunger = 20;
    g.creature().Pick();
    g.Frames(2);
    EXPECT_FALSE(cloud.cloudObj->activeSelf()) << "hidden while it reacts to the tap";
    g.Seconds(2);
    EXPECT_TRUE(cloud.cloudObj->activeSelf());
    g.Get<ZB_Sleep>().Sleep();
    g.Frames(2);
    EXPECT_FALSE(cloud.cloudObj->activeSelf());
    EXPECT_TRUE(cloud.cloudSleeping->activeSelf());
}

// The bars: 29.9 reads red and "29%", just over 30 green.
TEST(CreatureReactions, TheNeedBarsReadInWholePercent) {
    CreatureGame g;
    g.StartFreePlay();
    ZB_Buttons_Fill& bars = g.Get<ZB_Buttons_Fill>();
    g.needs().hunger = 29.9f;
    g.needs().toilet = 30.5f;
    g.Frames(1);
    EXPECT_EQ(bars.hungerText->text, "29%");
    EXPECT_EQ(bars.hungerFillImage->color, bars.colorFillRed);
    EXPECT_EQ(bars.toiletFillImage->color, bars.colorFillGreen);
    EXPECT_NEAR(bars.hungerFillImage->fillAmount(), 0.299f, 1e-4f);
}

// The parasite goes out after its time at home and comes back after its time out; at home it
// copies the creature's meal, out it does not; taps hiss, then squeak.
TEST(CreatureReactions, TheParasiteGoesOutComesBackAndCopiesAtHome) {
    CreatureGame g;
    g.StartFreePlay();
    Parasite_Animation& p = g.Get<Parasite_Animation>();
    SP_WalkOut& walk = g.Get<SP_WalkOut>();
    g.Sounds();
    p.Pick();
    p.Pick();
    auto heard = g.Sounds();
    EXPECT_EQ(heard, (std::vector<std::string>{"PS_shipenie", "PS_pisk"}));

    g.Seconds(walk.needPlaceTime + 0.5f);
    EXPECT_TRUE(walk.isOut);
    EXPECT_TRUE(p.animator->GetBool("WalkOut"));
    g.creature().Eat();
    g.Frames(1);
    EXPECT_FALSE(p.a) << "out, it copies nothing";
    g.Seconds(walk.needOutTime);
    EXPECT_TRUE(walk.isPlace);
    EXPECT_FALSE(p.animator->GetBool("WalkOut"));
    g.Frames(1);
    EXPECT_TRUE(p.a) << "home again, it copies the meal still going on";
}

// Every bool the reactions set is a posed state of each level's controller and of the
// parasite's; every clip of the two banks is a synthesized sound, the loops made to loop.
TEST(CreatureReactions, EveryPoseAndClipIsThere) {
    CreatureGame g;
    g.StartFreePlay();
    const char* creatureBools[] = {"Sleep", "NoWant", "GreenButton", "Song", "WashOut", "Pick1", "Pick2",
                                   "Eat",   "No",     "Yes",         "Wash", "Hospital", "Happy", "Attack",
                                   "EndAttack", "Puk", "Otrizhka",  "Be",   "GetOut"};
    for (platform::Animator* a : {g.levels().animator_lev1, g.levels().animator_lev2, g.levels().animator_lev3})
        for (const char* b : creatureBools) EXPECT_GT(a->ClipLength(b), 0) << b;
    platform::Animator* bug = g.Get<Parasite_Animation>().animator;
    for (const char* b : {"WalkOut", "Eat", "Wash", "Song", "Sleep", "Pick1", "Pick2", "Attack", "EndAttack"})
        EXPECT_GT(bug->ClipLength(b), 0) << b;

    content::SoundBank& bank = g.config.assets->sounds;
    for (const auto& f : ZB_Sounds::ClipFields()) EXPECT_TRUE(bank.Has(f.bankName)) << f.name;
    for (const auto& f : Room_sounds::ClipFields()) EXPECT_TRUE(bank.Has(f.bankName)) << f.name;
    ZB_Sounds& sounds = g.Get<ZB_Sounds>();
    for (platform::AudioSource* loop : {sounds.audioSourceYes, sounds.audioSourceSleep, sounds.audioSourceHappyTouch,
                                        sounds.audioSourceChpok}) {
        ASSERT_TRUE(loop->clip);
        EXPECT_TRUE(loop->loop);
        EXPECT_TRUE(bank.IsLoop(loop->clip->name)) << loop->clip->name;
    }
    EXPECT_NEAR(sounds.song->length(), g.creature().zorboSongAnim, 0.5f) << "the song lasts as long as its pose";
}

// A start tells analytics whether it begins the tutorial or free play.
TEST(CreatureReactions, AStartSaysTutorialOrFreePlay) {
    CreatureGame first;
    first.Start();
    first.Frames(1);
    EXPECT_EQ(first.analytics.TakeEvents(), std::vector<std::string>{"WM_tutorial_start"});
    CreatureGame later;
    later.StartFreePlay();
    EXPECT_EQ(later.analytics.TakeEvents(), std::vector<std::string>{"WM_game_start"});
}

}  // namespace
}  // namespace wumple::testing
