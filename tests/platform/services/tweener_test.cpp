/*
 * Checks what moves values over time: the easing curves alone, then tweens on scene objects, then
 * the video player's clock. The tweener and the video library are handed to the engine as
 * services, and ticking it moves tweens and videos forward. Tweens follow scaled frame time, while
 * a video runs on in real time when the time scale is 0.
 */
#include <gtest/gtest.h>

#include "platform/scene/TestEngine.h"
#include "platform/services/Tweener.h"
#include "platform/services/VideoLibrary.h"
#include "platform/services/VideoPlayer.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    const Ease all[] = {Ease::Linear,     Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,
                        Ease::InCubic,    Ease::OutCubic, Ease::InOutCubic, Ease::InOutSine,
                        Ease::OutBack,    Ease::OutBounce, Ease::OutElastic, Ease::OutCirc, Ease::Flash};
    for (Ease e : all) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5) << int(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5) << int(e);
    }
    struct Mid {
        Ease e;
        float t, v;
    };
    // Points inside the curves, which the ends can't tell apart. InOutQuad at 0.25 is 2 * 0.25 *
    // 0.25 = 0.125, and OutCirc at 0.5 is the root of 1 - 0.25. Flash is not monotonic: 1 at 0.2,
    // then down to 0.4 at 0.4, and 1 again at the end.
    const Mid mids[] = {{Ease::Linear, 0.3f, 0.3f},  {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
                        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f},
                        {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::Flash, 0.2f, 1.0f}, {Ease::Flash, 0.4f, 0.4f}};
    for (const Mid& m : mids) EXPECT_NEAR(EaseValue(m.e, m.t), m.v, 1e-5) << int(m.e);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1.0f);  // overshoots
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

struct TweenTest : ::testing::Test {
    // Declared before the engine, which is therefore torn down first, while the tweener it points
    // to still exists.
    Tweener tweener;
    TestEngine t;
    GameObject* button = nullptr;
    void SetUp() override {
        // An eighth of a second is exact in binary: a delay of 0.25 s is two frames and a tween of
        // 0.5 s is four.
        t.dt = 0.125;
        t.services.tweener = &tweener;
        t.Build([&](Scene& s) { button = s.CreateObject("button"); });
    }
};

TEST_F(TweenTest, DelayThenEaseToTheExactEndThenCompleteOnce) {
    int completed = 0;
    tweener.Scale(button, {2, 2, 2}, 0.5f, Ease::OutBack).SetDelay(0.25f).OnComplete([&] { ++completed; });
    t.Frames(1);
    button->transform().localScale = {0.5f, 0.5f, 0.5f};  // changed during the delay: the tween starts here
    t.Frames(1);
    EXPECT_EQ(button->transform().localScale.x, 0.5f);
    t.Frames(2);  // half way through an OutBack: past the middle
    // From 0.5 to 2 the middle is 1.25; OutBack runs ahead of a straight line, so it is already
    // past it.
    EXPECT_GT(button->transform().localScale.x, 1.25f);
    EXPECT_TRUE(tweener.IsTweening(button));
    t.Frames(2);
    // Compared exactly: the last step must land on the target itself, with no rounding left over.
    EXPECT_EQ(button->transform().localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweener.IsTweening(button));
    t.Frames(5);
    EXPECT_EQ(completed, 1);

    // Position, rotation and a float through a setter, chained from a completion.
    float alpha = 0;
    // The float tween is started from within the position's completion callback, so the tweener
    // has to cope with a new tween while it is stepping the others.
    tweener.LocalPosition(button, {0, 3, 0}, 0.25f).OnComplete([&] {
        tweener.Float(button, 1, 0, 0.25f, [&](float v) { alpha = v; });
    });
    tweener.LocalRotation(button, {0, 90, 0}, 0.25f, Ease::InOutQuad);
    t.engine.time().timeScale = 0;  // frame time stands still
    t.Frames(10);
    EXPECT_EQ(button->transform().localPosition, Vec3{});
    t.engine.time().timeScale = 1;
    // Two frames are the 0.25 s of the position and the rotation; the three after them cover the
    // chained float's 0.25 s with a frame to spare.
    t.Frames(2);
    EXPECT_EQ(button->transform().localPosition, (Vec3{0, 3, 0}));
    EXPECT_NEAR(button->transform().localEulerAngles().y, 90, 1e-3);
    t.Frames(3);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(TweenTest, CancelStopsOrCompletesAndDestroyedOwnersDropTheirTweens) {
    int completed = 0;
    TweenId id = tweener.LocalPosition(button, {4, 0, 0}, 1.0f).OnComplete([&] { ++completed; }).id();
    t.Frames(2);
    tweener.Cancel(id);
    const float stoppedAt = button->transform().localPosition.x;
    t.Frames(10);
    // Two frames are a quarter of the second, and a quarter of the way to 4 is 1: with no ease
    // given, the tween is linear.
    EXPECT_NEAR(stoppedAt, 1.0f, 1e-5);
    EXPECT_EQ(button->transform().localPosition.x, stoppedAt);
    EXPECT_EQ(completed, 0);

    tweener.Scale(button, {3, 3, 3}, 1.0f).OnComplete([&] { ++completed; });
    // Still waiting out its delay when it is cancelled; completing has to take it to its end value
    // all the same.
    tweener.LocalPosition(button, {0, 0, 0}, 1.0f).SetDelay(5);
    tweener.Cancel(button, /*complete=*/true);
    EXPECT_EQ(button->transform().localScale, (Vec3{3, 3, 3}));
    EXPECT_EQ(button->transform().localPosition, Vec3{});
    // Cancelling by id ran no callback; cancelling with complete runs it once, for the scale
    // tween.
    EXPECT_EQ(completed, 1);

    // The object goes at the end of this frame; its tween must not touch it afterwards.
    GameObject* doomed = t.scene().CreateObject("doomed");
    float last = -1;
    tweener.Scale(doomed, {5, 5, 5}, 1.0f).OnComplete([&] { ++completed; });
    tweener.Float(doomed, 0, 1, 1.0f, [&](float v) { last = v; });
    t.Frames(1);
    t.scene().Destroy(doomed);
    t.Frames(1);
    // Taken after the frame that removes the object, so a later call of the setter would show as a
    // difference.
    const float seen = last;
    t.Frames(20);
    EXPECT_EQ(last, seen);
    // Tweens that go with their owner don't count as complete, so their callback is not run.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST(VideoPlayerTest, PlaysPausesLoopsAndFinishesInRealTime) {
    VideoLibrary videos;
    videos.Add("cartoon", 0.5f);
    TestEngine t;
    t.dt = 0.125;
    t.services.video = &videos;
    VideoPlayer* tv = nullptr;
    t.Build([&](Scene& s) { tv = s.CreateObject("TV")->AddComponent<VideoPlayer>(); });
    int finished = 0;
    tv->onFinished = [&] { ++finished; };
    tv->clip = "cartoon";
    ASSERT_TRUE(tv->Play());
    // Stops frame time, yet two frames still move the video by 0.25 s.
    t.engine.time().timeScale = 0;
    t.Frames(2);
    EXPECT_DOUBLE_EQ(tv->time(), 0.25);
    tv->Pause();
    t.Frames(5);
    EXPECT_TRUE(tv->isPaused());
    tv->Play();  // resumes
    // The five paused frames didn't count, so these two play the remaining 0.25 s of the 0.5 s
    // clip and finish it.
    t.Frames(2);
    EXPECT_FALSE(tv->isPlaying());
    EXPECT_EQ(finished, 1);

    tv->loop = true;
    tv->Play();
    t.Frames(9);
    EXPECT_TRUE(tv->isPlaying());
    // Nine frames are 1.125 s: two full rounds of 0.5 s and 0.125 s into the third. Going round
    // doesn't call onFinished.
    EXPECT_DOUBLE_EQ(tv->time(), 0.125);
    EXPECT_EQ(finished, 1);

    tv->clip = "missing";
    tv->Stop();
    // A clip the library doesn't know is refused with false.
    EXPECT_FALSE(tv->Play());
}

}  // namespace
