/*
 * Checks when coroutine sequences resume, and what stops them. A component starts a sequence,
 * which runs at once up to its first wait; after that the engine's ticks carry it on. Each step
 * adds to a log, so the log after a number of frames shows how far the sequence got.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/sequence/SequenceRunner.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

class Steps : public Component {
    WUMPLE_COMPONENT(Steps)
public:
    std::vector<std::string> log;
    Sequence Inner() {
        log.push_back("inner");
        co_await Wait(0.5f);
        log.push_back("inner done");
    }
    Sequence Run() {
        log.push_back("start");
        co_await Wait(1.0f);
        log.push_back("after 1s");
        co_await NextFrame();
        log.push_back("next frame");
        co_await Inner();
        log.push_back("end");
    }
    Sequence StopsItself() {
        log.push_back("a");
        // Called from inside the running sequence: the body still goes on to its next co_await,
        // but must not be resumed after it.
        StopAllSequences();
        co_await NextFrame();
        log.push_back("never");
    }
};

struct SequenceTest : ::testing::Test {
    TestEngine t;
    Steps* steps = nullptr;
    void SetUp() override {
        // A quarter of a second is exact in binary, so four frames add up to exactly 1 s with no
        // rounding.
        t.dt = 0.25;
        t.Build([&](Scene& s) { steps = s.CreateObject("o")->AddComponent<Steps>(); });
    }
};

TEST_F(SequenceTest, WaitsCountFrameTimeAndInnerSequencesRunInline) {
    SequenceId id = steps->StartSequence(steps->Run());
    EXPECT_EQ(steps->log, (std::vector<std::string>{"start"}));  // runs at once to the first wait
    t.Frames(3);
    EXPECT_EQ(steps->log.size(), 1u);  // 0.75 s
    t.Frames(1);
    EXPECT_EQ(steps->log.back(), "after 1s");
    t.Frames(1);
    EXPECT_EQ(steps->log.back(), "inner");
    t.Frames(1);
    EXPECT_EQ(steps->log.back(), "inner");
    t.Frames(1);
    // Frames 1 to 4 make up the first second, frame 5 passes NextFrame and enters Inner, and
    // frames 6 and 7 are its 0.5 s. The outer sequence ends in the same frame as the inner one.
    EXPECT_EQ(steps->log, (std::vector<std::string>{"start", "after 1s", "next frame", "inner", "inner done", "end"}));
    EXPECT_FALSE(steps->IsSequenceRunning(id));
}

TEST_F(SequenceTest, TimeScaleZeroFreezesWaitsButNotNextFrame) {
    steps->StartSequence(steps->Run());
    t.engine.time().timeScale = 0;
    t.Frames(100);
    EXPECT_EQ(steps->log.size(), 1u);
    t.engine.time().timeScale = 1;
    t.Frames(4);
    EXPECT_EQ(steps->log.back(), "after 1s");
    // NextFrame counts ticks and not time, so one tick passes it even with time standing still;
    // the 0.5 s wait in Inner then holds.
    t.engine.time().timeScale = 0;
    t.Frames(1);
    ASSERT_EQ(steps->log.size(), 4u);
    EXPECT_EQ(steps->log[2], "next frame");
    EXPECT_EQ(steps->log[3], "inner");  // the inner sequence starts in the same frame
}

TEST_F(SequenceTest, StopsOnDeactivationDestroyAndStopAll) {
    SequenceId id = steps->StartSequence(steps->Run());
    steps->gameObject()->SetActive(false);
    EXPECT_FALSE(steps->IsSequenceRunning(id));
    steps->gameObject()->SetActive(true);
    t.Frames(10);
    // Switching the object back on doesn't revive the sequence: ten frames would have been enough
    // to reach the end.
    EXPECT_EQ(steps->log.size(), 1u);
    // Not started at all on an inactive object.
    steps->gameObject()->SetActive(false);
    // An id of 0 means nothing was started, and not even the first step was logged.
    EXPECT_EQ(steps->StartSequence(steps->Run()), 0u);
    steps->gameObject()->SetActive(true);

    steps->log.clear();
    steps->StartSequence(steps->StopsItself());
    t.Frames(2);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"a"}));

    steps->StartSequence(steps->Run());
    EXPECT_EQ(t.engine.sequences().runningCount(), 1u);
    t.scene().Destroy(steps->gameObject());
    t.Frames(1);
    EXPECT_EQ(t.engine.sequences().runningCount(), 0u);
}

}  // namespace
