/*
 * Steps Animator and ClipPlayer in a bare test engine with a frame of 0.125 s. Animator chooses
 * its state from bool parameters at each update, unless Play holds one, and calls the events that
 * the passing time crosses; ClipPlayer has no parameters and plays clips by name. The Animator
 * tests set bools or call Play, step frames, and read the current state, its time and the list of
 * fired events. A change of bools shows after the next frame, while Play acts at once.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

struct AnimatorTest : ::testing::Test {
    TestEngine t;
    Animator* anim = nullptr;
    std::vector<std::string> fired;

    void SetUp() override {
        t.dt = 0.125;  // exact in binary, so event times land on frame boundaries
        t.Build([&](Scene& s) {
            anim = s.CreateObject("pet")->AddComponent<Animator>();
            // No state is bound to happy, so it can change without changing the choice.
            for (const char* p : {"sleep", "eat", "walk", "happy"}) anim->AddParameter(p);
            // Tried in this order: sleep beats eat beats walk.
            anim->AddState({"sleep", 2.0f, true, "sleep"});
            anim->AddState({"eat", 1.0f, true, "eat"});
            anim->AddState({"walk", 1.0f, true, "walk"});
            // The empty condition makes this the default, used when no condition is true.
            anim->AddState({"idle", 1.0f, true, ""});
            // "unused" is not a registered parameter, so the bools cannot lead here and jump is
            // reached through Play.
            anim->AddState({"jump", 0.5f, false, "unused"});
        });
    }
    void Note(const std::string& state, float time) {
        anim->AddEvent(state, time, [this, state, time] { fired.push_back(state + "@" + detail::FormatFloat(time)); });
    }
    int Count(const std::string& what) const { return int(std::count(fired.begin(), fired.end(), what)); }
};

TEST_F(AnimatorTest, FirstTrueConditionInAddOrderWinsElseDefault) {
    struct Case {
        std::vector<const char*> on;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "idle"},
        {{"walk"}, "walk"},
        {{"walk", "eat"}, "eat"},
        {{"walk", "eat", "sleep"}, "sleep"},
        {{"happy"}, "idle"},  // a bool no state listens to
    };
    for (const Case& c : cases) {
        // Bools stay set until they are changed, so each case starts by clearing them.
        anim->ResetAllParameters();
        // In the third case walk is set before eat and eat still wins: the order of AddState
        // decides, not the order of SetBool.
        for (const char* p : c.on) anim->SetBool(p, true);
        t.Frames(1);
        EXPECT_EQ(anim->currentState(), c.expected) << "with " << c.on.size() << " bools on";
    }
    anim->SetBool("nonexistent", true);  // ignored
    EXPECT_FALSE(anim->GetBool("nonexistent"));
    EXPECT_EQ(anim->ParameterNames(), (std::vector<std::string>{"sleep", "eat", "walk", "happy"}));
    EXPECT_FLOAT_EQ(anim->ClipLength("sleep"), 2.0f);
    EXPECT_EQ(anim->ClipLength("nope"), 0.0f);
}

TEST_F(AnimatorTest, WithoutDefaultStateTheFirstStateIsUsed) {
    // A separate engine is needed because the fixture's animator has a default state. Here neither
    // condition is true, so the choice falls to the first state added.
    TestEngine e;
    Animator* a = nullptr;
    e.Build([&](Scene& s) {
        a = s.CreateObject("o")->AddComponent<Animator>();
        a->AddParameter("run");
        a->AddState({"stand", 1, true, "stand"});
        a->AddState({"run", 1, true, "run"});
    });
    e.Frames(1);
    EXPECT_EQ(a->currentState(), "stand");
}

TEST_F(AnimatorTest, PlayHoldsUntilTheParametersChooseAnotherState) {
    t.Frames(1);
    ASSERT_EQ(anim->currentState(), "idle");
    EXPECT_TRUE(anim->Play("jump"));
    EXPECT_EQ(anim->currentState(), "jump");  // at once
    // Ten frames are 1.25 s, well past the 0.5 s of the jump clip.
    t.Frames(10);
    EXPECT_EQ(anim->currentState(), "jump");  // a finished non-looping clip stays

    // Changes that leave the parameters' choice as it was keep the hold.
    anim->SetBool("happy", true);
    anim->SetBool("sleep", false);
    t.Frames(1);
    EXPECT_EQ(anim->currentState(), "jump");

    anim->SetBool("walk", true);
    EXPECT_EQ(anim->currentState(), "jump");  // the switch happens at the next update
    t.Frames(1);
    EXPECT_EQ(anim->currentState(), "walk");

    // Once the choice has changed the hold is over, even if it changes back before the update.
    anim->Play("jump");
    // The two calls cancel out, and the bools end up as they were when Play was called. The hold
    // is lost all the same, so it depends on the choice having changed in between and not on
    // comparing values at the update.
    anim->SetBool("walk", false);
    anim->SetBool("walk", true);
    t.Frames(1);
    EXPECT_EQ(anim->currentState(), "walk");

    // Play restarts a state that is already on; unknown states change nothing.
    t.Frames(3);
    // Walk is some frames in by now, so a state time of 0 shows a real restart.
    anim->Play("walk");
    EXPECT_EQ(anim->stateTime(), 0.0f);
    EXPECT_FALSE(anim->Play("fly"));
    EXPECT_EQ(anim->currentState(), "walk");
}

TEST_F(AnimatorTest, EventsFireOncePerPassIncludingEveryLoopAndEntry) {
    Note("walk", 0.0f);
    Note("walk", 0.5f);
    Note("jump", 0.25f);
    Note("idle", 0.5f);
    anim->SetBool("walk", true);
    t.Frames(1);  // entering walk fires its time-0 event
    EXPECT_EQ(fired, (std::vector<std::string>{"walk@0"}));
    // The frame that enters walk already counts as 0.125 s, so three more reach exactly 0.5 s.
    t.Frames(3);  // 0.5 s in
    EXPECT_EQ(fired.back(), "walk@0.5");
    t.Frames(20);  // 3 s in: passes at 1, 2, 3 and 1.5, 2.5
    // In three seconds the time-0 event fires on entry and at 1, 2 and 3 s, which makes four. The
    // 0.5 event fires at 0.5, 1.5 and 2.5 s, which makes three.
    EXPECT_EQ(Count("walk@0"), 4);
    EXPECT_EQ(Count("walk@0.5"), 3);
    EXPECT_EQ(Count("idle@0.5"), 0);

    // A non-looping clip fires once however long it stays.
    fired.clear();
    anim->Play("jump");
    t.Frames(40);
    EXPECT_EQ(fired, (std::vector<std::string>{"jump@0.25"}));

    // One long frame counts every pass it covers, in time order.
    fired.clear();
    anim->SetBool("walk", false);
    t.Frames(1);  // back to idle
    // Idle is 0.125 s in, so this frame carries it to 2.625 s and across 0.5, 1.5 and 2.5 s: three
    // events from a single update.
    t.dt = 2.5;
    t.Frames(1);
    EXPECT_EQ(Count("idle@0.5"), 3);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAndSpeedScales) {
    Note("idle", 0.5f);
    // Stops at 0.25 s, short of the event at 0.5 s, so the event would fire during the frozen
    // frames if time still ran.
    t.Frames(2);
    const float before = anim->stateTime();
    t.engine.time().timeScale = 0;
    t.Frames(50);
    EXPECT_EQ(anim->stateTime(), before);
    EXPECT_TRUE(fired.empty());
    t.engine.time().timeScale = 1;
    anim->speed = 2;
    // At double speed one frame adds 0.25 s to the state's time. The idle clip is one second long,
    // so its normalized time equals its time in seconds.
    t.Frames(1);
    EXPECT_FLOAT_EQ(anim->stateTime(), before + 0.25f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), anim->stateTime() / 1.0f);
}

TEST_F(AnimatorTest, ConsoleOperations) {
    // The console passes arguments and results as text: "true" goes in and "1" comes out. Unlike
    // the direct calls, which ignore an unknown name or return false, these operations report it
    // through error.
    Reflector r;
    anim->Reflect(r);
    std::string error;
    r.FindOp("SetBool")->call({"eat", "true"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(r.FindOp("GetBool")->call({"eat"}, error), "1");
    t.Frames(1);
    EXPECT_EQ(r.FindOp("currentState")->call({}, error), "eat");
    r.FindOp("GetBool")->call({"fly"}, error);
    EXPECT_NE(error.find("no parameter"), std::string::npos);
    // Emptied so that the next message can come only from Play.
    error.clear();
    r.FindOp("Play")->call({"fly"}, error);
    EXPECT_NE(error.find("no state"), std::string::npos);
}

struct ClipPlayerTest : ::testing::Test {
    TestEngine t;
    ClipPlayer* player = nullptr;
    void SetUp() override {
        t.dt = 0.125;
        t.Build([&](Scene& s) {
            player = s.CreateObject("lid")->AddComponent<ClipPlayer>();
            player->AddClip({"rattle", 0.5f, false});
            player->AddClip({"spin", 1.0f, true});
            // Set before the first frame, so the clip starts without a call to Play.
            player->playAutomatically = "spin";
        });
    }
};

TEST_F(ClipPlayerTest, PlaysByNameAndStopsAtTheEndUnlessLooping) {
    // Twenty frames are 2.5 s, so the one-second clip has wrapped and its time must be back below
    // its length.
    t.Frames(20);
    EXPECT_TRUE(player->IsPlaying("spin"));  // started automatically, loops
    EXPECT_LT(player->clipTime(), 1.0f);

    player->Play("rattle");
    EXPECT_FALSE(player->IsPlaying("spin"));
    // Three frames reach 0.375 s of the 0.5 s clip, and the fourth reaches its end exactly, where
    // a clip that does not loop stops by itself.
    t.Frames(3);
    EXPECT_TRUE(player->IsPlaying("rattle"));
    t.Frames(1);
    EXPECT_FALSE(player->isPlaying());

    // With nothing playing, an unknown name must not start anything either.
    EXPECT_FALSE(player->Play("nope"));
    EXPECT_FALSE(player->isPlaying());
    player->Play("spin");
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->ClipLength("rattle"), 0.5f);
}

}  // namespace
