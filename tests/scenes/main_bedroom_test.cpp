// Sleep and the bedroom in the real main scene, driven by taps at the objects on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "missions/MissionCoin.h"
#include "pet/Bedroom.h"
#include "pet/CloudSleeping.h"
#include "pet/DayNight.h"
#include "pet/Pillow.h"
#include "platform/anim/Animator.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "rooms/ChangeRoom.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// Each test, and each case of a loop, builds its own instance, so no saved stage, wallet or
// sleeping state passes from one to the next. The accessors look their components up afresh at
// each call, which keeps them usable after Restart().
struct BedroomGame : MainGame {
    GameObject* Room(int entry) { return Get<ChangeRoom>().Rooms[static_cast<std::size_t>(entry)]; }
    GameObject* bedroomRoom() { return Room(ChangeRoom::kBedroomEntry); }
    Bedroom& bedroom() { return Get<Bedroom>(); }

    // A stage-3 pet in its bedroom, `sleep` rested.
    void StartInBedroom(float sleep) {
        SaveStage(3, 80);
        Start();
        Frames(2);
        Get<ChangeRoom>().ChangeRoomObj(ChangeRoom::kBedroomEntry);
        // Set after the room change, so the frames run before it cannot move the value; the one
        // frame that follows lets the scene take it in before the test acts.
        pet().sleep = sleep;
        Frames(1);
        // The result is dropped: reading the sounds empties the record, so the next Sounds() holds
        // what the test itself caused and not the noises of the start or the room change.
        Sounds();
    }
    // An ASSERT in a helper returns from the helper alone. An object that is null or has no screen
    // position is reported and the tap left out, while the calling test runs on to its own checks.
    void TapObject(GameObject* o) {
        ASSERT_NE(o, nullptr);
        Vec2 p;
        ASSERT_TRUE(app::ScreenPositionOf(*o, p)) << o->Path();
        Tap(p);
    }
    void TapBed() { TapObject(bedroomRoom()->Find("Bed/Beds/DefaultBed/Blanket")); }
    Animator* PetAnimator() { return age().PlayerStages[static_cast<std::size_t>(age().age)]->GetComponent<Animator>(); }
};

TEST(MainBedroom, ATiredPetGoesToBedAndARestedOneRefuses) {
    struct Case {
        float sleep;
        bool sleeps;
    };
    // The two values stand on either side of the limit: at 89.9 the pet lies down, at 90 itself it
    // stays up and plays "pigNo".
    for (Case c : {Case{89.9f, true}, Case{90.0f, false}}) {
        BedroomGame g;
        g.StartInBedroom(50);
        g.Freeze();  // the need stands exactly where it is put
        g.Frames(1);
        g.pet().sleep = c.sleep;
        g.TapBed();
        EXPECT_EQ(g.bedroom().IsSleep, c.sleeps) << c.sleep;
        EXPECT_EQ(Played(g.Sounds(), "pigNo"), !c.sleeps) << c.sleep;
        g.Frames(1);
        EXPECT_EQ(g.PetAnimator()->GetBool("Sleep"), c.sleeps) << c.sleep;
    }
}

TEST(MainBedroom, NightWhileAsleepAndTheLightsReturnInTheFrameThePetWakes) {
    BedroomGame g;
    g.StartInBedroom(50);
    auto& dn = g.Get<DayNight>();
    Light* sun = dn.Light;
    ASSERT_NE(sun, nullptr);
    const float dayLight = sun->intensity;
    // Copied, not referenced: `night` below refers to the live render settings, so a reference
    // taken here would show the night colour too and the difference between the two would come out
    // as zero.
    const Color dayAmbient = g.scene().renderSettings().ambientColor;
    EXPECT_GT(dayLight, 0.5f);

    g.TapBed();
    ASSERT_TRUE(g.bedroom().IsSleep);
    EXPECT_TRUE(Played(g.Sounds(), "SleepAudio"));
    EXPECT_FALSE(dn.isDay);
    EXPECT_EQ(sun->intensity, 0);
    const RenderSettings& night = g.scene().renderSettings();
    // Colour channels run from 0 to 1, so they are scaled by 255 for comparison with whole 8-bit
    // values; red is 58 / 255, about 0.227. The margin of 0.5 accepts whatever rounds to the same
    // whole number.
    EXPECT_NEAR(night.ambientColor.r * 255, 58, 0.5f);
    EXPECT_NEAR(night.ambientColor.g * 255, 102, 0.5f);
    EXPECT_NEAR(night.ambientColor.b * 255, 191, 0.5f);
    EXPECT_GT(std::fabs(night.ambientColor.r - dayAmbient.r), 0.2f);  // visibly bluer and darker
    EXPECT_EQ(night.skyColor, night.groundColor);                         // flat

    // 15 points a second from 92: 93 is passed within the next frames, and the frame that
    // wakes the pet also brings the day back.
    g.pet().sleep = 92;
    // The cap of 10 ends the loop even if the pet does not wake. One point at 15 a second takes
    // about 0.067 s, four frames of 1/60 s, which leaves some slack under the limit of 6 checked
    // below.
    int frames = 0;
    while (g.bedroom().IsSleep && frames < 10) {
        g.Frames(1);
        ++frames;
        // No frame runs between the wake-up and these checks, so a day that came back one frame
        // late would fail here. The intensity must equal the value saved before the night, without
        // any tolerance.
        if (!g.bedroom().IsSleep) {
            EXPECT_TRUE(dn.isDay);
            EXPECT_EQ(sun->intensity, dayLight);
        }
    }
    EXPECT_FALSE(g.bedroom().IsSleep);
    EXPECT_LE(frames, 6);
    EXPECT_GE(g.pet().sleep, 93);
    g.Frames(1);
    EXPECT_FALSE(g.PetAnimator()->GetBool("Sleep"));
}

TEST(MainBedroom, LeavingTheBedroomWakesThePetAtOnce) {
    BedroomGame g;
    g.StartInBedroom(40);
    // At 40 the pet is far below the 93 where it wakes by itself, so a few frames of rest cannot
    // explain the waking; the room change must.
    g.TapBed();
    g.Frames(2);
    ASSERT_TRUE(g.PetAnimator()->GetBool("Sleep"));
    g.Get<ChangeRoom>().ChangeRoomObj(ChangeRoom::kDayRoomEntry);
    g.Frames(1);
    EXPECT_FALSE(g.bedroom().IsSleep);
    EXPECT_FALSE(g.PetAnimator()->GetBool("Sleep"));
    g.Frames(1);
    EXPECT_TRUE(g.Get<DayNight>().isDay);
}

TEST(MainBedroom, BasketWakesTheSleepingPet) {
    BedroomGame g;
    g.StartInBedroom(40);
    g.TapBed();
    ASSERT_TRUE(g.bedroom().IsSleep);
    // No frame is asked for between this tap and the checks: unlike leaving the room, waking by
    // the basket must have brought the day back by the time the tap returns.
    g.TapObject(g.bedroomRoom()->Find("BasketSunduk"));
    EXPECT_FALSE(g.bedroom().IsSleep);
    EXPECT_TRUE(g.Get<DayNight>().isDay);
}

TEST(MainBedroom, TheShortcutRefillsSleepForExactlyItsPrice) {
    struct Case {
        int coinsOverPrice;
        bool paid;
    };
    for (Case c : {Case{0, true}, Case{-1, false}}) {
        BedroomGame g;
        g.StartInBedroom(30);
        auto& cloud = g.Get<CloudSleeping>();
        auto& wallet = g.Get<ScoreCoinsMain>();
        EXPECT_FALSE(cloud.speedImage->activeSelf());  // awake: no shortcut
        g.TapBed();
        g.Frames(1);
        ASSERT_TRUE(cloud.speedImage->activeInHierarchy());
        // Set from the scene's own price, so the cases stay at the edge if it changes: exactly the
        // price buys and leaves 0, one coin less buys nothing and keeps priceSpeed - 1.
        wallet.scoreMainInt = cloud.priceSpeed + c.coinsOverPrice;
        g.TapObject(cloud.speedImage);
        ASSERT_TRUE(cloud.canvasClockSpeed->activeSelf());
        // Drops the sounds of opening the question, so "kassa" or "cancel" below can come from the
        // tap on Yes alone.
        g.Sounds();
        g.TapObject(cloud.canvasClockSpeed->Find("Yes"));
        if (c.paid) {
            EXPECT_EQ(g.pet().sleep, 100);
        }
        const auto sounds = g.Sounds();
        EXPECT_EQ(wallet.scoreMainInt, c.paid ? 0 : cloud.priceSpeed - 1) << c.coinsOverPrice;
        EXPECT_EQ(Played(sounds, "cancel"), !c.paid);
        EXPECT_EQ(Played(sounds, "kassa"), c.paid);
        EXPECT_EQ(cloud.canvasClockSpeed->activeSelf(), !c.paid);
        // A refill to 100 lies past the waking point of 93, so the paid case is awake one frame
        // later, and the shortcut is gone one frame after that. The unpaid pet sleeps on with the
        // question still open.
        g.Frames(1);
        EXPECT_EQ(g.bedroom().IsSleep, !c.paid);
        g.Frames(1);
        EXPECT_EQ(cloud.speedImage->activeSelf(), !c.paid);
    }
}

TEST(MainBedroom, APillowGivesThreeCoinsThenRefusesUntilItHasRested) {
    BedroomGame g;
    g.StartInBedroom(80);
    GameObject* pillowObj = g.bedroomRoom()->Find("Bed/Pillow1");
    ASSERT_NE(pillowObj, nullptr);
    Pillow& pillow = *pillowObj->GetComponent<Pillow>();
    ASSERT_EQ(pillow.countCoin, 3);
    auto& wallet = g.Get<ScoreCoinsMain>();
    const int before = wallet.scoreMainInt;
    for (int tap = 1; tap <= 3; ++tap) {
        g.TapObject(pillowObj);
        EXPECT_EQ(pillow.i, tap);
        // The pillow gets pillowCoin3D seconds and a little more before the next tap. After the
        // third tap the wait is left out, because the refusal checked next could be over by then.
        if (tap < 3) g.Seconds(pillow.pillowCoin3D + 0.1);
    }
    // The third tap also refuses, and taps while the refusal plays are ignored.
    EXPECT_TRUE(pillow.isCancel);
    EXPECT_TRUE(pillow.isTimer);
    g.TapObject(pillowObj);
    EXPECT_EQ(pillow.i, 3);
    g.Seconds(2);
    EXPECT_EQ(wallet.scoreMainInt, before + 3);
    EXPECT_FALSE(pillow.isCancel);

    // Resting: a tap shows the refusal again and pays nothing.
    g.Sounds();
    g.TapObject(pillowObj);
    EXPECT_TRUE(pillow.isCancel);
    EXPECT_TRUE(Played(g.Sounds(), "cancel"));
    g.Seconds(2);
    EXPECT_EQ(wallet.scoreMainInt, before + 3);

    // waitTime comes on top of the four seconds already run since the third coin, so the rest has
    // ended: `i` is back at 0 and the next tap pays a fourth coin.
    g.Seconds(pillow.waitTime);
    EXPECT_FALSE(pillow.isTimer);
    EXPECT_EQ(pillow.i, 0);
    g.TapObject(pillowObj);
    g.Seconds(2);
    EXPECT_EQ(wallet.scoreMainInt, before + 4);
}

TEST(MainBedroom, APillowCoinOnAFullWalletKeepsTheLargestBalance) {
    BedroomGame g;
    g.StartInBedroom(80);
    auto& wallet = g.Get<ScoreCoinsMain>();
    auto& earned = g.Get<MissionCoin>();
    // Adding one to the largest int would overflow, which is undefined for signed values, so both
    // the wallet and the earned total have to stay put. `i` reaching 1 shows that the tap did pay
    // and the unchanged balance is not a missed tap.
    wallet.scoreMainInt = std::numeric_limits<int>::max();
    earned.earnedMoney = std::numeric_limits<int>::max();
    GameObject* pillow = g.bedroomRoom()->Find("Bed/Pillow1");
    g.TapObject(pillow);
    g.Seconds(2);
    EXPECT_EQ(pillow->GetComponent<Pillow>()->i, 1) << "the coin was given";
    EXPECT_EQ(wallet.scoreMainInt, std::numeric_limits<int>::max());
    EXPECT_EQ(earned.earnedMoney, std::numeric_limits<int>::max());
}

TEST(MainBedroom, ASleepingPetWakesUpInItsBedroomAfterARestart) {
    BedroomGame g;
    g.StartInBedroom(20);
    g.TapBed();
    ASSERT_TRUE(g.bedroom().IsSleep);
    g.Restart(2);  // two seconds away: 30 points of sleep, still below 93
    // The state crosses the restart through this key: with 1 the pet comes back asleep in the
    // bedroom at night, with 0 the game opens in the day room.
    EXPECT_EQ(g.prefs->GetInt("IsSleepBedroom"), 1);
    g.Frames(3);
    EXPECT_TRUE(g.bedroom().IsSleep);
    EXPECT_TRUE(g.bedroomRoom()->activeSelf());
    EXPECT_FALSE(g.Room(ChangeRoom::kDayRoomEntry)->activeSelf());
    EXPECT_FALSE(g.Get<DayNight>().isDay);

    // Woken, the next start is in the day room again.
    g.TapObject(g.bedroomRoom()->Find("BasketSunduk"));
    g.Restart(2);
    EXPECT_EQ(g.prefs->GetInt("IsSleepBedroom"), 0);
    g.Frames(1);
    EXPECT_FALSE(g.bedroomRoom()->activeSelf());
    EXPECT_TRUE(g.Room(ChangeRoom::kDayRoomEntry)->activeSelf());
}

TEST(MainBedroom, LampSwitchesItsLightAndEveryRoomObjectAnswersATap) {
    BedroomGame g;
    // The flower, the lamp and the chandelier come from the store: bought and put in the room.
    for (const char* key : {"otherObjects_bedroom_buyed0", "otherObjects_bedroom_isSelect0", "otherObjects_bedroom_buyed2",
                            "otherObjects_bedroom_isSelect2", "lusters_bedroom_buyed0", "lusters_bedroom_isSelect0"})
        g.prefs->SetInt(key, 1);
    g.StartInBedroom(80);
    Bedroom& b = g.bedroom();
    ASSERT_NE(b.lampLight, nullptr);
    EXPECT_FALSE(b.lampLight->activeSelf());
    g.TapObject(b.lamp);
    EXPECT_TRUE(b.LampOn);
    EXPECT_TRUE(b.lampLight->activeSelf());
    EXPECT_EQ(b.lampShade->sharedMaterial, b.lampOnMaterial);
    EXPECT_TRUE(Played(g.Sounds(), "LampShelkAudio"));
    g.TapObject(b.lamp);
    EXPECT_FALSE(b.lampLight->activeSelf());
    EXPECT_EQ(b.lampShade->sharedMaterial, b.lampOffMaterial);

    struct Target {
        const char* path;
        const char* sound;
    };
    for (Target t : {Target{"Flower", "HelloFlowerAudio"}, Target{"BedroomDoor", "DoorOpenAudio"},
                     Target{"Drawer/Front1", "ClosedDoor"}, Target{"Painting", "Paint"},
                     Target{"Lusters/Chandelier", "LusterBedroom"}, Target{"Bookshelf/Book0", "Mouse1"}}) {
        g.Sounds();
        g.TapObject(g.bedroomRoom()->Find(t.path));
        const auto sounds = g.Sounds();
        // Joined for the failure message, which then tells what was played instead of the expected
        // clip.
        std::string heard;
        for (const auto& x : sounds) heard += x + " ";
        EXPECT_TRUE(Played(sounds, t.sound)) << t.path << " heard: " << heard;
    }
}

}  // namespace
