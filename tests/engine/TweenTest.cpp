/*
 * Drives the tween engine one hand-made frame at a time and compares tweened values with numbers
 * worked out by hand. The clock and the list of running tweens are shared static state, so the
 * fixture clears both around each of its tests. A frame first advances the clock and then hands
 * both deltas to the tweens, whose setters write into the test's locals. The easing curves are
 * pure functions and are checked without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
struct EngineTweenFixture : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Tweens::KillAll();
    }
    // Runs after the test body's locals are gone. A tween left running still holds references to
    // them, so it has to be dropped before another update calls its setter.
    void TearDown() override {
        Tweens::KillAll();
        Time::Reset();
    }
    // Advance comes first because the deltas read on the next line are the ones it has just set.
    void Frame(float dt) {
        Time::Advance(dt);
        Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    }
};
}  // namespace

TEST(EngineEase, CurvesHitTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked values: InOutQuint at 0.25 is 16 * 0.25^5 = 0.015625, and SmoothStep is 3 * 0.0625 -
    // 2 * 0.015625 = 0.15625. The last two rows show that t is clamped to 0..1 before the curve is
    // applied.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::SmoothStep, 0.25f, 0.15625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 1.0f, 1.f},
        {Ease::InQuad, 1.5f, 1.f},
        {Ease::OutQuad, -1.f, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Back overshoots past 1 on the way out.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f);
}

TEST_F(EngineTweenFixture, FloatTweenFollowsEaseDelayAndCompletes) {
    float value = -1;
    int completes = 0;
    auto t = Tweens::Float(0, 10, 1.f, [&](float v) { value = v; });
    t->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completes; });
    Frame(0.25f);
    EXPECT_EQ(value, -1);  // still in the delay
    // 0.75 s in total less the 0.5 s delay leaves a quarter of the run, hence 2.5.
    Frame(0.5f);
    EXPECT_NEAR(value, 2.5f, 1e-4);
    Frame(1.f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
    Frame(1.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(EngineTweenFixture, YoyoAndRestartLoops) {
    float yoyo = 0, restart = 0;
    Tweens::Float(0, 1, 1.f, [&](float v) { yoyo = v; })->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tweens::Float(0, 1, 1.f, [&](float v) { restart = v; })->SetEase(Ease::Linear).SetLoops(-1);
    Frame(0.5f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4);
    // At 1.25 s both are a quarter into round two: yoyo reads 1 - 0.25, restart begins again from
    // 0.
    Frame(0.75f);
    EXPECT_NEAR(yoyo, 0.75f, 1e-4);  // on the way back
    EXPECT_NEAR(restart, 0.25f, 1e-4);
    Frame(1.f);
    EXPECT_NEAR(yoyo, 0.f, 1e-4);  // two rounds end where they started
    for (int i = 0; i < 100; ++i)
        Frame(0.1f);
    EXPECT_EQ(Tweens::Count(), 1u);  // the endless one runs on
}

TEST_F(EngineTweenFixture, KillStopsWithOrWithoutCompleting) {
    float a = 0, b = 0;
    int completes = 0;
    auto ta = Tweens::Float(0, 1, 1.f, [&](float v) { a = v; });
    auto tb = Tweens::Float(0, 1, 1.f, [&](float v) { b = v; });
    tb->OnComplete([&] { ++completes; });
    Frame(0.5f);
    // Kept as a snapshot because no ease is set here, so the halfway value isn't assumed to be
    // 0.5.
    float before = a;
    ta->Kill();
    // Passing true jumps to the end value and fires OnComplete; the plain Kill leaves the value
    // where it was.
    tb->Kill(true);
    Frame(0.5f);
    EXPECT_EQ(a, before);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(EngineTweenFixture, TimeScaleZeroHaltsScaledTweensOnly) {
    float scaled = 0, real = 0;
    Tweens::Float(0, 1, 1.f, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
    Tweens::Float(0, 1, 1.f, [&](float v) { real = v; })->SetEase(Ease::Linear).SetRealTime();
    Time::SetTimeScale(0);
    Frame(0.5f);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(real, 0.5f, 1e-4);
}

TEST_F(EngineTweenFixture, TargetGoneKillsTween) {
    float v = 0;
    auto target = std::make_shared<int>(1);
    Tweens::Float(0, 1, 1.f, [&](float x) { v = x; })->SetTarget(target);
    Frame(0.1f);
    float seen = v;
    // Dropping the only owner is enough, so the tween watches its target without keeping it alive.
    target.reset();
    Frame(0.1f);
    EXPECT_EQ(v, seen);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(EngineTweenFixture, SequencePlaysInOrderWithProgressAndEndlessYoyo) {
    float a = 0, b = 0;
    std::vector<float> progress;
    int calls = 0;
    auto seq = Tweens::NewSequence();
    auto ta = Tweens::Float(0, 1, 1.f, [&](float v) { a = v; });
    ta->SetEase(Ease::Linear);
    auto tb = Tweens::Float(0, 1, 1.f, [&](float v) { b = v; });
    tb->SetEase(Ease::Linear);
    seq->Append(ta).AppendCallback([&] { ++calls; }).Append(tb);
    seq->OnUpdate([&](float p) { progress.push_back(p); });
    EXPECT_EQ(Tweens::Count(), 1u);  // the parts play inside the sequence
    Frame(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 0.f);
    // At 1.5 s of 2, the first part ends and its unused half second carries into the second,
    // giving progress 0.75.
    Frame(1.0f);
    EXPECT_EQ(a, 1.f);
    EXPECT_NEAR(b, 0.5f, 1e-4);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_NEAR(progress[1], 0.75f, 1e-4);

    Tweens::KillAll();
    float x = 0;
    auto loop = Tweens::NewSequence();
    auto part = Tweens::Float(0, 1, 1.f, [&](float v) { x = v; });
    part->SetEase(Ease::Linear);
    loop->Append(part).SetLoops(-1, LoopType::Yoyo);
    // Half a second into the backward round; 1.75 s then reads 0.25, and 2.25 s is a quarter into
    // the third round.
    Frame(1.5f);
    EXPECT_NEAR(x, 0.5f, 1e-4);
    Frame(0.25f);
    EXPECT_NEAR(x, 0.25f, 1e-4);
    Frame(0.5f);
    EXPECT_NEAR(x, 0.25f, 1e-4);  // forward again
    loop->Kill();
    Frame(0.5f);
    EXPECT_NEAR(x, 0.25f, 1e-4);
}
