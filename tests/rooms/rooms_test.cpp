// The house through the real main scene: which room shows, the menus and furniture that follow
// the room and the stage, 3D taps behind panels, the doors, the tap areas and the bathroom timers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainSceneFixture.h"
#include "rooms/HouseFixture.h"
#include "pet/Bedroom.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "rooms/AnimatorPose.h"
#include "rooms/Bathroom.h"
#include "rooms/ChangeMenu.h"
#include "store/StoreMain.h"
#include "rooms/ChangeRoom.h"
#include "rooms/DoorsTransform.h"
#include "rooms/FoodCook.h"
#include "rooms/DoubleDoors.h"
#include "rooms/HideFurniture.h"
#include "rooms/Kran.h"
#include "rooms/RaycastEnable.h"
#include "rooms/RoomNavBar.h"

using namespace wumple;
using namespace wumple::testing;
using ::testing::ElementsAre;

namespace {

// The first part covers the room chosen at start from the saved sleep flag, the second a flag set
// during play and carried over a restart, and the last the navigation bar and rooms opened by
// entry number.
TEST(Rooms, StartRoomFollowsTheSavedSleepAndButtonsSwitchRooms) {
    struct Case {
        const char* name;
        int savedSleep;  // -1: no key
        int shown;
    };
    for (const Case& c : {Case{"first run", -1, kLiving}, Case{"left awake", 0, kLiving}, Case{"left asleep", 1, kBedroom}}) {
        SCOPED_TRACE(c.name);
        House g;
        // Written before the start, since the start is what reads it. The -1 case writes nothing,
        // which leaves the key missing as on a first run.
        if (c.savedSleep >= 0) g.prefs->SetInt("IsSleepBedroom", c.savedSleep);
        g.StartAt(4);
        EXPECT_THAT(g.Shown(), ElementsAre(c.shown));
        EXPECT_EQ(g.Get<Bedroom>().IsSleep, c.savedSleep == 1);
    }

    // A pet left asleep in the bedroom wakes up there after a restart.
    House g;
    g.StartAt(4);
    g.Go(kBedroom);
    // Only the flag is set here; the restart has to bring it back from the save and pick the
    // bedroom from it.
    g.Get<Bedroom>().IsSleep = true;
    g.Restart(60);
    g.Frames(1);
    EXPECT_THAT(g.Shown(), ElementsAre(kBedroom));
    g.Get<Bedroom>().IsSleep = false;
    g.Restart(60);
    g.Frames(1);
    EXPECT_THAT(g.Shown(), ElementsAre(kLiving));

    auto& nav = g.Get<RoomNavBar>();
    ASSERT_EQ(nav.buttons.size(), 4u);
    // Maps the bar's buttons to room entries. The hospital has no button, so the numbers part at
    // the end: button 3 opens entry 4.
    const int entries[] = {kKitchen, kBathroom, kBedroom, kLiving};
    for (std::size_t b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        // Cleared before each click, so that a request left by an earlier button cannot count for
        // this one.
        g.rooms().needUpdateKitchenTriggerAnim = false;
        ASSERT_TRUE(nav.buttons[b]->GetComponentInChildren<Button>()->Click());
        // The seated pet takes the kitchen's request in the next frame.
        EXPECT_EQ(g.rooms().needUpdateKitchenTriggerAnim, entries[b] == kKitchen);
        g.Frames(1);
        EXPECT_THAT(g.Shown(), ElementsAre(entries[b]));
        // One marker is lit, the one for the room shown, and the other three are off.
        for (std::size_t m = 0; m < 4; ++m) EXPECT_EQ(nav.markers[m]->activeSelf(), m == b);
    }
    g.Go(kHospital);
    EXPECT_THAT(g.Shown(), ElementsAre(kHospital));
    g.Go(9);  // no such room: nothing changes
    EXPECT_THAT(g.Shown(), ElementsAre(kHospital));
}

// The food menu needs the kitchen, a closed store and a fitting stage: it is missing at stages 0
// and 1, there at 2 and 7, and gone at 13. The photo icon ignores room and store; it shows from
// stage 2 and stays at 13.
TEST(Rooms, FoodMenuAndPhotoIconFollowRoomStoreAndStage) {
    struct Case {
        int stage;
        int room;
        bool storeOpen;
        bool food, foto;
    };
    // A row with the store open must use a room and stage where the food menu would otherwise
    // show, because the end of the loop expects the menu back once the store closes.
    const Case cases[] = {
        {0, kKitchen, false, false, false}, {1, kKitchen, false, false, false}, {2, kKitchen, false, true, true},
        {2, kKitchen, true, false, true},   {2, kLiving, false, false, true},   {7, kKitchen, false, true, true},
        {13, kKitchen, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " room " + std::to_string(c.room) +
                     (c.storeOpen ? " store open" : ""));
        House g;
        g.StartAt(c.stage);
        auto& menu = g.Get<ChangeMenu>();
        auto& store = g.Get<StoreMain>();
        g.Go(c.room);
        if (c.storeOpen) {
            store.ActiveStore();
            g.Frames(1);
        }
        EXPECT_EQ(menu.FoodMenuObj->activeSelf(), c.food);
        EXPECT_EQ(menu.FotoIcon->activeSelf(), c.foto);
        if (c.storeOpen) {
            store.CloseStore();
            g.Frames(1);
            EXPECT_TRUE(menu.FoodMenuObj->activeSelf()) << "closing the store brings the menu back";
        }
    }

    House g;
    g.StartAt(3);
    auto& menu = g.Get<ChangeMenu>();
    // The click opens the album at once, and PhotoIconClose shuts it at once, so neither check
    // waits for a frame.
    ASSERT_TRUE(menu.FotoIcon->GetComponent<Button>()->Click());
    EXPECT_TRUE(menu.photoAlbumObj->activeSelf());
    menu.PhotoIconClose();
    EXPECT_FALSE(menu.photoAlbumObj->activeSelf());
}

// Three rules are checked side by side. The general furniture shows from stage 2 to 12 but not in
// the hospital. The baby item is still there in the living room at stage 5 and gone at 6, and is
// also hidden in the kitchen at stage 3. The small bath goes by stage alone, so it stays on at
// stage 4 even in the hospital.
TEST(Rooms, FurnitureFollowsTheStageAndTheRoom) {
    struct Case {
        int stage;
        int room;
        bool others, baby, smallBath;
    };
    const Case cases[] = {
        {0, kLiving, false, false, false},   {1, kBathroom, false, false, false}, {2, kBathroom, true, true, true},
        {5, kLiving, true, true, false},     {6, kLiving, true, false, false},    {3, kKitchen, true, false, true},
        {12, kBathroom, true, false, false}, {13, kLiving, false, false, false},  {4, kHospital, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " room " + std::to_string(c.room));
        House g;
        g.StartAt(c.stage);
        g.Go(c.room);
        auto& hide = g.Get<HideFurniture>();
        ASSERT_EQ(hide.FurnitesForHide.size(), 5u);
        // The entry at kBabyItem follows its own column, and the other four share one.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(hide.FurnitesForHide[i]->activeSelf(), i == HideFurniture::kBabyItem ? c.baby : c.others)
                << hide.FurnitesForHide[i]->name();
        EXPECT_EQ(hide.currentAge, g.age().PlayerStages[static_cast<std::size_t>(c.stage)]);
        // The small bath is compared only for stages 2 to 12, so its value in the rows for stages
        // 0, 1 and 13 has no effect.
        if (c.stage >= 2 && c.stage < 13) {
            EXPECT_EQ(hide.smallBath->activeSelf(), c.smallBath);
        }
    }
}

// Each row sets the raycaster and the panels by hand, runs one frame and reads whether taps on the
// house are on. The tutorial alone leaves the raycaster as it was, hence its two rows with
// different starting values.
TEST(Rooms, PanelsSwitchTapsOnTheHouseOffAndTheToiletHintAloneDoesNot) {
    struct Case {
        const char* name;
        bool photo, reward, toiletZone, tutorial, store;
        bool wasOn;
        bool on;
    };
    const Case cases[] = {
        {"nothing open", false, false, false, false, false, false, true},
        {"photo album", true, false, false, false, false, true, false},
        {"age reward", false, true, false, false, false, true, false},
        {"kitchen store", false, false, false, false, true, true, false},
        {"toilet hint alone: off, then on again", false, false, true, false, false, true, true},
        {"toilet hint with the tutorial", false, false, true, true, false, true, false},
        {"tutorial alone keeps on", false, false, false, true, false, true, true},
        {"tutorial alone keeps off", false, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House g;
        // Started with the tutorial unfinished. The panels are set after this first frame, so the
        // frame that follows judges the row's state and not the start's.
        g.StartAt(2, false);
        auto& rays = g.Get<RaycastEnable>();
        ASSERT_NE(rays.raycaster, nullptr);
        // The starting value is the opposite of the expected one where a row must show a change,
        // and equal to it where the state must be kept.
        rays.raycaster->SetEnabled(c.wasOn);
        rays.photoAlbum->SetActive(c.photo);
        rays.ageRewardPanel->SetActive(c.reward);
        rays.toiletZoneTutorial->SetActive(c.toiletZone);
        rays.tutorial->SetActive(c.tutorial);
        rays.kitchenStore->SetActive(c.store);
        g.Frames(1);
        EXPECT_EQ(rays.raycaster->enabled(), c.on);
    }

    House g;
    g.StartAt(3, false);
    auto& tutorial = g.Get<TutorialWumple>();
    // At stage 3 a tutorial that is switched back on is ended within a frame. The second pass
    // shows that this happens again each time and is not a single step at the start.
    for (int frame = 0; frame < 2; ++frame) {
        tutorial.FINISH_tutoial = false;
        g.age().tutorialObject->SetActive(true);
        g.Frames(1);
        EXPECT_TRUE(tutorial.FINISH_tutoial);
        EXPECT_FALSE(g.age().tutorialObject->activeSelf());
    }
}

// Blends the four components in a straight line and scales the result back to unit length, giving
// a at t = 0 and b at t = 1. It does not flip signs to take the shorter way round. The door test
// uses it to work out the expected rotation by itself.
Quat Nlerp(Quat a, Quat b, float t) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.Normalized();
}

// One oven door is driven through a chain of swings and closes, checking its phase after each
// frame. A change of direction carries on from the current phase and does not jump to either end.
TEST(Rooms, DoorLeavesMoveTowardsTheirTargetsAndTurnBackFromWhereTheyAre) {
    House g;
    // Set before the start, so each frame of this test has the same length and the phases in the
    // table hold.
    g.dt = 0.125;  // exact in binary: at Speed 3 a frame moves the phase by 0.375
    g.StartAt(4);
    g.Go(kKitchen);
    auto& oven = *g.Obj("House/Kitchen/Oven").GetComponent<DoorsTransform>();
    ASSERT_EQ(oven.Doors.size(), 1u);
    // Only the leaf's motion here: an open oven would cook and shut its own door, so it has
    // nothing to cook (switching it off would not last: the stage switches it back on).
    g.scene().FindComponent<FoodCook>()->Foods.clear();
    DoorSetup& leaf = oven.Doors[0];
    // The two ends of the swing, both about the leaf's own axis. Phase 0 stands for the first and
    // phase 1 for the second.
    const Quat closed = Quat::AngleAxis(leaf.StartAngle, leaf.Axis), open = Quat::AngleAxis(leaf.EndAngle, leaf.Axis);

    struct Step {
        const char* action;  // "" just runs a frame
        bool isOpen;
        float target, phase;
    };
    // The rows share one oven, so each starts from the phase the last one left and their order
    // matters. Opening goes 0.375, 0.75 and then 1, as 1.125 is held at 1; closing from there
    // gives 0.625. Closing a shut door leaves it at 0.
    const Step steps[] = {
        {"swing", true, 1, 0.375f}, {"", true, 1, 0.75f},  {"swing", false, 0, 0.375f}, {"", false, 0, 0},
        {"", false, 0, 0},          {"close", false, 0, 0}, {"swing", true, 1, 0.375f},  {"", true, 1, 0.75f},
        {"", true, 1, 1},           {"close", false, 0, 0.625f},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.action) + " -> " + std::to_string(st.phase));
        if (std::string(st.action) == "swing") oven.AngleChangePhase();
        if (std::string(st.action) == "close") oven.CloseDoors();
        // The action only sets the target; the phase moves in this frame, by one step at most.
        g.Frames(1);
        EXPECT_EQ(oven.IsOpen, st.isOpen);
        EXPECT_EQ(oven.TargetPhase, st.target);
        EXPECT_FLOAT_EQ(oven.CurrPhase, st.phase);
        const Quat want = Nlerp(closed, open, st.phase), got = leaf.Door->transform().localRotation;
        // A quaternion and its negative are the same rotation, so the size of the dot product is
        // compared with 1, whatever its sign.
        EXPECT_NEAR(std::fabs(want.x * got.x + want.y * got.y + want.z * got.z + want.w * got.w), 1.0f, 1e-5f);
    }

    // Sliding runs on its own phase, at the same speed.
    leaf.EndMove = leaf.StartMove + Vec3{0, 0, 0.4f};
    oven.MoveChangePhase();
    g.Frames(1);
    EXPECT_TRUE(oven.IsMove);
    EXPECT_FLOAT_EQ(oven.CurrPhaseMove, 0.375f);
    EXPECT_NEAR(leaf.Door->transform().localPosition.z, leaf.StartMove.z + 0.15f, 1e-5f);
    // The second call turns the slide back, and one frame of 0.375 brings it exactly to its start.
    oven.MoveChangePhase();
    g.Frames(1);
    EXPECT_FALSE(oven.IsMove);
    EXPECT_FLOAT_EQ(oven.CurrPhaseMove, 0);
    EXPECT_NEAR(leaf.Door->transform().localPosition.z, leaf.StartMove.z, 1e-5f);
}

// The double doors share one state, so a tap on either leaf flips both. The cupboard's two doors
// each keep their own bool and open one by one, while a tap on the body shuts them together.
TEST(Rooms, DoubleDoorsToggleOnATapOfEitherLeafAndTheCupboardBodyShutsBothDoors) {
    House g;
    g.StartAt(4);
    g.Go(kKitchen);
    auto& dd = g.Get<DoubleDoors>();
    ASSERT_EQ(dd.DoorsColliders.size(), 2u);
    auto* ddAnim = dd.gameObject()->GetComponent<Animator>();
    auto* ddPose = dd.gameObject()->GetComponent<AnimatorPose>();
    GameObject& left = *dd.DoorsColliders[0]->gameObject();
    GameObject& right = *dd.DoorsColliders[1]->gameObject();

    g.TapAt({1.2f, 0, 1.2f});
    EXPECT_FALSE(dd.DoorsIsopen) << "a tap on the floor leaves them";
    struct Tap {
        GameObject* leaf;
        bool open;
    };
    // The order mixes the leaves on purpose: the pair is opened by one leaf and shut by the other,
    // which would fail if each leaf kept its own state.
    for (const Tap& t : {Tap{&left, true}, Tap{&right, false}, Tap{&right, true}, Tap{&left, false}}) {
        SCOPED_TRACE(t.leaf->name());
        g.Tap(*t.leaf, {0, 0.4f, 0});
        EXPECT_EQ(dd.DoorsIsopen, t.open);
        EXPECT_EQ(ddAnim->GetBool("DoubleDoorsOpen"), t.open);
        // The bool flips in the frame of the tap, but the leaves take time to swing; after 60
        // frames the pose has reached its end, 1 for open or 0 for shut.
        g.Frames(60);
        EXPECT_FLOAT_EQ(ddPose->phase, t.open ? 1.0f : 0.0f) << "the leaves have swung";
    }

    GameObject& cupboard = g.Obj("House/Kitchen/KitchenMainCupboard");
    Animator* doors[] = {cupboard.Find("Door1")->GetComponent<Animator>(), cupboard.Find("Door2")->GetComponent<Animator>()};
    for (int k = 0; k < 2; ++k) {
        g.Tap(*doors[k]->gameObject());

        EXPECT_TRUE(doors[k]->GetBool("DoorOpen")) << "a tap on a door opens it";
    }
    // Lets both doors finish opening, so the tap on the body is made with them at rest.
    g.Frames(60);
    g.Tap(cupboard, {0, 0.2f, 0});
    EXPECT_FALSE(doors[0]->GetBool("DoorOpen"));
    EXPECT_FALSE(doors[1]->GetBool("DoorOpen"));
}

// One house serves all the rows, so the tableware sounds depend on row order.
TEST(Rooms, TapAreasAnswerWithTheirSoundAndAnimation) {
    struct Case {
        int room;
        const char* path;
        std::vector<std::string> sounds;  // clips started by the tap and the frame after it
        const char* player;               // object whose clip player the tap starts
        const char* clip;
    };
    // The first tableware tap plays number 2, then the shared count goes on to 3, back to 1 and to
    // 2 again. A new tableware row in between would shift the sounds expected after it. An empty
    // player name skips the clip check.
    const Case cases[] = {
        {kKitchen, "House/Kitchen/Railing/Utensil0", {"Tableware2"}, "House/Kitchen/Railing", "Swing"},
        {kKitchen, "House/Kitchen/Railing/Utensil2", {"Tableware3"}, "House/Kitchen/Railing", "Swing"},
        {kKitchen, "House/Kitchen/Plates", {"Tableware1"}, "House/Kitchen/Plates", "Rattle"},
        // Each piece of tableware plays its own clip; the sounds go on down the one list.
        {kKitchen, "House/Kitchen/Cups", {"Tableware2"}, "House/Kitchen/Cups", "Clink"},
        {kKitchen, "House/Kitchen/ToyMouse", {"Mouse1"}, "House/Kitchen/ToyMouse", "Squeak"},
        {kKitchen, "House/Kitchen/Oven/DoorHinge/Door", {"DoorOpenAudio"}, "", ""},
        {kKitchen, "House/Kitchen/Sink/Kran", {"Kran"}, "", ""},
        {kBathroom, "House/Bathroom/Vantuz", {"VantuzAudio"}, "House/Bathroom/Vantuz", "Pump"},
        {kBathroom, "House/Bathroom/RadioShelf/Radio", {"Music2"}, "House/Bathroom/RadioShelf/Radio", "Play"},
        {kLiving, "House/LivingRoom/Painting", {"Paint"}, "House/LivingRoom/Painting", "Tilt"},
        {kLiving, "House/LivingRoom/RoomDoor/Hinge/Leaf", {"DoorOpenAudio"}, "", ""},
    };
    House g;
    g.StartAt(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        g.Go(c.room);
        // Drops the sounds made by changing rooms, because the list compared below must match
        // exactly.
        g.Sounds();
        g.Tap(g.Obj(c.path));
        g.Frames(1);
        EXPECT_EQ(g.Sounds(), c.sounds);
        if (*c.player) {
            EXPECT_TRUE(g.Obj(c.player).GetComponent<ClipPlayer>()->IsPlaying(c.clip));
        }
    }

    // The tap runs its water for the length of its clip.
    g.Go(kKitchen);
    GameObject& tap = g.Obj("House/Kitchen/Sink/Kran");
    auto& kran = *tap.GetComponent<Kran>();
    GameObject* water = tap.Find("WaterStream");
    g.Tap(tap);
    g.Frames(1);
    EXPECT_TRUE(kran.animator->GetBool("Water"));
    EXPECT_TRUE(water->activeSelf());
    // The cast drops the part of a frame left over, so two more frames are added to be sure the
    // clip's time has passed.
    g.Frames(int(kran.waterClip / g.dt) + 2);
    EXPECT_FALSE(kran.animator->GetBool("Water"));
    // The stream object follows the animator's bool a frame later, so the bool is checked first
    // and the water after one more frame.
    g.Frames(1);
    EXPECT_FALSE(water->activeSelf());

    // Leaving the kitchen while the water runs turns the tap off, rather than leaving it on for
    // good with nothing left to close it.
    g.Tap(tap);
    g.Go(kLiving);
    // The tap is looked at after coming back, when no more than two room changes have passed, so
    // it is leaving the room that has turned it off, not the clip's end.
    g.Go(kKitchen);
    EXPECT_FALSE(kran.animator->GetBool("Water"));
    g.Frames(1);
    EXPECT_FALSE(water->activeSelf());
}

// A tap is taken at stage 2 with the need at 80 and refused at 40, at 98 and at stage 1.
// IsToiletForTouch is the flag that marks a visit; IsToilet stays false throughout, even after an
// accepted tap.
TEST(Rooms, TheToiletStartsThreeBusySecondsThatLeavingTheBathroomEnds) {
    struct Case {
        int stage;
        float toilet;
        bool accepted;
    };
    for (const Case& c : {Case{2, 80, true}, Case{2, 40, false}, Case{2, 98, false}, Case{1, 80, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " toilet " + std::to_string(c.toilet));
        House g;
        g.StartAt(c.stage);
        g.Go(kBathroom);
        auto& bath = g.Get<Bathroom>();
        EXPECT_FALSE(bath.IsToilet);
        EXPECT_FALSE(bath.IsBathForTouch);
        EXPECT_FALSE(bath.IsToiletForTouch);
        // An idle timer stands above 3. Starting a visit brings it down, and the flag stays on
        // until it has passed 3 again.
        EXPECT_GT(bath.timerToilet, 3);
        g.pet().toilet = c.toilet;
        const float hunger = g.pet().hunger, happiness = g.pet().happiness;
        g.Tap(*g.room(kBathroom)->Find("Toilet"));
        EXPECT_EQ(bath.IsToiletForTouch, c.accepted);
        if (c.accepted) {
            // An accepted visit costs 15 hunger, adds AddHappyBath to happiness up to 100, and
            // lifts the toilet need from 80 to 110, which is cut to 100.
            EXPECT_NEAR(g.pet().hunger, hunger - 15, 0.1f);
            EXPECT_NEAR(g.pet().happiness, std::min(100.0f, happiness + bath.AddHappyBath), 0.1f);
            EXPECT_EQ(g.pet().toilet, 100) << "raised by 30, then held at 100";
        } else {
            // A refused tap must not restart the timer.
            EXPECT_GT(bath.timerToilet, 3);
            if (c.stage >= 2) {
                EXPECT_NEAR(g.pet().toilet, c.toilet, 0.1f);
            }
        }
        EXPECT_FALSE(bath.IsToilet) << "the bath timer never restarts";
    }

    House g;
    g.StartAt(2);
    g.Go(kBathroom);
    auto& bath = g.Get<Bathroom>();
    g.pet().toilet = 60;
    bath.Toilet();
    // Checks either side of the 3 s limit: still busy after 2.9 s, free after 3.1 s.
    g.Frames(int(2.9 / g.dt));
    EXPECT_TRUE(bath.IsToiletForTouch);
    g.Frames(int(0.2 / g.dt));
    EXPECT_FALSE(bath.IsToiletForTouch);

    // The first visit raised the need, so it is put back to 60 to start the second from the same
    // value.
    g.pet().toilet = 60;
    bath.Toilet();
    g.Frames(1);
    // The visit must be running at this point, or the check after leaving the room would prove
    // nothing.
    ASSERT_TRUE(bath.IsToiletForTouch);
    g.Go(kLiving);
    // Leaving sets both timers to the same constant at once, so no part of the 3 s is waited out
    // in the next room.
    EXPECT_EQ(bath.timerToilet, Bathroom::kLeftRoomSeconds);
    EXPECT_EQ(bath.timerBathroom, Bathroom::kLeftRoomSeconds);
    EXPECT_FALSE(bath.IsToiletForTouch) << "the pet is not left on the toilet in the other rooms";

    // At the last stage the toilet's tap area is off with the other care.
    House last;
    last.StartAt(13);
    last.Go(kBathroom);
    // A need of 60 is accepted at stage 2 above, so here it is the stage that stops the tap.
    last.pet().toilet = 60;
    last.Tap(*last.room(kBathroom)->Find("Toilet"));
    EXPECT_FALSE(last.Get<Bathroom>().IsToiletForTouch);
}

}  // namespace
