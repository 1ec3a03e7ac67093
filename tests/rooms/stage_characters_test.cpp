// Where the grown stage models put themselves, room by room, through the real main scene: the
// walkers stroll on their start point and stop for the chair, the toilet, the bath, bed and tears.
#include <gtest/gtest.h>

#include <string>

#include "core/Pig5.h"
#include "core/Pig6.h"
#include "pet/Bedroom.h"
#include "pet/MovePlayer.h"
#include "platform/anim/Animator.h"
#include "rooms/Bathroom.h"
#include "rooms/HouseFixture.h"
#include "rooms/MoveBath.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

// Adds shortcuts to the model of the current stage. Each one looks the model up again by the pet's
// age, so no pointer to an earlier stage's model is kept.
struct Stage : House {
    GameObject* model() { return age().PlayerStages[static_cast<std::size_t>(age().age)]; }
    StagePlacing* place() { return model()->GetComponent<StagePlacing>(); }
    bool Bool(const char* name) { return model()->GetComponent<Animator>()->GetBool(name); }
    bool Walking() {
        auto* move = model()->GetComponent<MovePlayer>();
        // A model without a MovePlayer counts as not walking, just like one whose component is
        // switched off.
        return move && move->enabled();
    }
    // Local to the parent, so that it can be compared with the local positions of the placing
    // points.
    Vec3 Local() { return model()->transform().localPosition; }
};

TEST(StageCharacters, EachStagePlacesItselfByRoomAndState) {
    // The two toilet states are named after the timer values they set, 1 and 3.5, on either side
    // of the 3 s limit of a visit.
    enum class Do { Nothing, Toilet1, Toilet35, Bath, Sleep };
    struct Case {
        int stage;
        int room;
        Do state;
        const char* point;  // where the model stands: its place under the pet root
        bool seat, sleep, walking;
    };
    // Stage 6 walks when nothing holds it, while stage 11 stands still at the same start point.
    // The chair, toilet and bath set Seat, and only the bed sets Sleep.
    const Case cases[] = {
        {6, kLiving, Do::Nothing, "StartPoint", false, false, true},
        {6, kKitchen, Do::Nothing, "KitchenPointChair", true, false, false},
        {6, kBathroom, Do::Toilet1, "ToiletPoint", true, false, false},
        {6, kBathroom, Do::Toilet35, "StartPoint", false, false, true},
        {6, kBathroom, Do::Bath, "", true, false, false},
        {6, kBedroom, Do::Sleep, "BedPoint", false, true, false},
        {6, kHospital, Do::Nothing, "StartPoint", false, false, false},  // the stay places it
        {11, kLiving, Do::Nothing, "StartPoint", false, false, false},
        {11, kKitchen, Do::Nothing, "KitchenPointChair", true, false, false},
        {11, kBathroom, Do::Toilet1, "ToiletPoint", true, false, false},
        {11, kBedroom, Do::Sleep, "BedPoint", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " room " + std::to_string(c.room) + " state " +
                     std::to_string(int(c.state)));
        Stage g;
        g.StartAt(c.stage);
        ASSERT_NE(g.place(), nullptr);
        // Stages below 10 in this table carry Pig5 and the later one does not, yet both are
        // reached through StagePlacing.
        EXPECT_EQ(g.model()->GetComponent<Pig5>() != nullptr, c.stage < 10);
        g.Go(c.room);
        switch (c.state) {
            case Do::Nothing: break;
            case Do::Toilet1: g.Get<Bathroom>().timerToilet = 1; break;
            case Do::Toilet35:
                g.Get<Bathroom>().timerToilet = 1;
                // The model has to sit down first, so the timer's move to 3.5 shows it getting up
                // and going back to its start point.
                g.Frames(1);
                g.Get<Bathroom>().timerToilet = 3.5f;
                break;
            case Do::Bath: g.model()->GetComponent<MoveBath>()->inBath = true; break;
            case Do::Sleep: g.Get<Bedroom>().IsSleep = true; break;
        }
        g.Frames(2);
        StagePlacing& p = *g.place();
        // An empty name, used for the bath, skips the position and leaves only the animation and
        // walking checks.
        if (*c.point) {
            // A name that matches none of the three compared here falls through to StartPoint, so
            // a misspelt one would be checked against that point.
            GameObject* point = c.point == std::string("KitchenPointChair") ? p.KitchenPointChair
                                : c.point == std::string("ToiletPoint")     ? p.ToiletPoint
                                : c.point == std::string("BedPoint")        ? p.BedPoint
                                                                            : p.StartPoint;
            const Vec3 at = g.Local(), want = point->transform().localPosition;
            // A walker strolls along x from its start point.
            EXPECT_NEAR(at.y, want.y, 1e-4f);
            EXPECT_NEAR(at.z, want.z, 1e-4f);
            // The place along x is fixed only for a model that does not walk.
            if (!c.walking) {
                EXPECT_NEAR(at.x, want.x, 1e-4f);
            }
        }
        EXPECT_EQ(g.Bool("Seat"), c.seat);
        EXPECT_EQ(g.Bool("Sleep"), c.sleep);
        EXPECT_EQ(g.Walking(), c.walking);
    }
}

// Follows one stage 6 model through a stroll, a stop and a sleep, changing the pet's needs and
// room between checks.
TEST(StageCharacters, AWalkerStrollsStopsForTearsAndWakesWhenTheBedroomIsLeft) {
    Stage g;
    g.StartAt(6);
    g.Go(kLiving);
    g.Seconds(1);
    EXPECT_TRUE(g.Walking());
    EXPECT_TRUE(g.Bool("Walk"));
    const float x = g.Local().x;
    g.Seconds(0.5);
    EXPECT_NE(g.Local().x, x) << "it strolls";

    // Hunger of 5 is low enough for tears, which switch off both the walking component and the
    // Walk bool. At 80 both conditions are lifted and the stroll resumes.
    g.pet().hunger = 5;
    g.Frames(2);
    EXPECT_FALSE(g.Walking()) << "tears stop it";
    EXPECT_FALSE(g.Bool("Walk"));
    g.pet().hunger = 80;
    g.Frames(2);
    EXPECT_TRUE(g.Walking()) << "and it goes on once they are over";

    g.Go(kBedroom);
    g.Get<Bedroom>().IsSleep = true;
    g.Frames(2);
    EXPECT_TRUE(g.Bool("Sleep"));
    g.Go(kLiving);
    // Go runs a single frame, so both the sleep flag and the model's Sleep bool must be cleared
    // within it.
    EXPECT_FALSE(g.Get<Bedroom>().IsSleep) << "leaving the bedroom wakes it";
    EXPECT_FALSE(g.Bool("Sleep"));
    g.Go(kBedroom);
    g.Frames(1);
    // Only z is compared, since the model is walking again and its x keeps changing.
    EXPECT_NEAR(g.Local().z, g.place()->StartPoint->transform().localPosition.z, 1e-4f);
    EXPECT_TRUE(g.Walking()) << "back on its start point, awake";
}

}  // namespace
