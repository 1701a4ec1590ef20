/*
 * Tests the coroutine scheduler by driving its clock by hand, so waits are checked frame by frame
 * without real time passing. Small coroutines append markers to a log at each stage, and the tests
 * compare that log with the expected order after a known number of frames. The clock and the
 * scheduler are static state shared by the tests, so the fixture resets both around each one.
 * Routines are started under an owner address, which is the key for counting and stopping them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct EngineRoutineFixture : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Routines::Clear();
    }
    // Runs before the fixture's members are destroyed, so routines still suspended are dropped
    // while the log they refer to exists.
    void TearDown() override {
        Routines::Clear();
        Time::Reset();
    }
    // One frame: clocks, routine update, end of frame.
    void Frame(float dt = 1.f / 60) {
        // The clock must move first: a wait that falls due within this step is then resumed by the
        // update of the same frame.
        Time::Advance(dt);
        Routines::Update();
        Routines::EndOfFrame();
    }
    std::vector<std::string> log;
};

// The name is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary string would dangle after the first wait. The log is a reference and must outlive the
// routine.
Routine Steps(std::vector<std::string>& log, std::string name) {
    log.push_back(name + "0");
    co_await NextFrame();
    log.push_back(name + "1");
    co_await NextFrame();
    log.push_back(name + "2");
}

Routine Timed(std::vector<std::string>& log, float seconds, bool real) {
    log.push_back("start");
    if (real) {
        co_await WaitForRealSeconds(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    log.push_back("done");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child0");
    co_await NextFrame();
    log.push_back("child1");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent0");
    co_await Child(log);
    log.push_back("parent1");
}

Routine EndFrame(std::vector<std::string>& log) {
    co_await EndOfFrame();
    log.push_back("end");
}

Routine StopsItself(std::vector<std::string>& log, const void* owner) {
    log.push_back("a");
    // Stopping does not cut off the code that is running; the body goes on to its next wait and is
    // not resumed from there.
    Routines::StopAll(owner);
    co_await NextFrame();
    log.push_back("never");
}

}  // namespace

TEST_F(EngineRoutineFixture, FirstPartRunsInsideStartAndOthersResumeInStartOrder) {
    int owner = 0;
    Routines::Start(&owner, Steps(log, "a"));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    Routines::Start(&owner, Steps(log, "b"));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2", "b2"}));
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(EngineRoutineFixture, StartedDuringAFrameDoesNotResumeInThatFrame) {
    int owner = 0;
    Time::Advance(0.016f);
    Routines::Start(&owner, Steps(log, "a"));
    // This update belongs to the frame whose clock step came before the start, so the new routine
    // has to sit it out.
    Routines::Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    Frame();
    EXPECT_EQ(log.back(), "a1");
}

TEST_F(EngineRoutineFixture, ScaledWaitHaltsAtTimeScaleZeroButRealWaitRunsOn) {
    int owner = 0;
    std::vector<std::string> real;
    Routines::Start(&owner, Timed(log, 0.5f, false));
    Routines::Start(&owner, Timed(real, 0.5f, true));
    Time::SetTimeScale(0);
    // Forty frames of 0.1 s give 4 s of real time, well past the 0.5 s wait, while scaled time
    // gains nothing.
    for (int i = 0; i < 40; ++i)
        Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_EQ(real, (std::vector<std::string>{"start", "done"}));
    Time::SetTimeScale(1);
    for (int i = 0; i < 4; ++i)
        Frame(0.1f);
    EXPECT_EQ(log.size(), 1u);  // 0.4 s of the 0.5 s
    Frame(0.1f);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(EngineRoutineFixture, TimeScaleStretchesScaledWaits) {
    int owner = 0;
    Routines::Start(&owner, Timed(log, 1.f, false));
    Time::SetTimeScale(0.5f);
    // At half scale each 0.1 s frame adds 0.05 s, so 19 frames reach 0.95 s and the twentieth
    // completes the 1 s wait.
    for (int i = 0; i < 19; ++i)
        Frame(0.1f);
    EXPECT_EQ(log.size(), 1u);
    Frame(0.1f);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(EngineRoutineFixture, StopAllEndsOnlyThatOwnersRoutines) {
    int a = 0, b = 0;
    Routines::Start(&a, Steps(log, "a"));
    Routines::Start(&b, Steps(log, "b"));
    Routines::Start(&a, Steps(log, "c"));
    EXPECT_EQ(Routines::Count(&a), 2u);
    Routines::StopAll(&a);
    EXPECT_EQ(Routines::Count(&a), 0u);
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "c0", "b1", "b2"}));
}

TEST_F(EngineRoutineFixture, AwaitedRoutineRunsAtOnceAndStopsWithItsParent) {
    int owner = 0;
    Routines::Start(&owner, Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent0", "child0"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent0", "child0", "child1", "parent1"}));

    log.clear();
    RoutineHandle h = Routines::Start(&owner, Parent(log));
    EXPECT_TRUE(h.IsRunning());
    // The parent is suspended on its child here, so stopping the parent's handle must also keep
    // "child1" from being logged.
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent0", "child0"}));
}

TEST_F(EngineRoutineFixture, ConditionAndEndOfFrameWaits) {
    int owner = 0;
    bool ready = false;
    // State comes in as parameters, which are kept in the coroutine's frame; captures would live
    // in the lambda object instead. The flag is a reference so that the later change is seen.
    auto body = [](std::vector<std::string>& out, bool& flag) -> Routine {
        co_await WaitUntil([&flag] { return flag; });
        out.push_back("ready");
    };
    Routines::Start(&owner, body(log, ready));
    Frame();
    Frame();
    EXPECT_TRUE(log.empty());
    ready = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"ready"}));

    log.clear();
    Time::Advance(0.016f);
    Routines::Start(&owner, EndFrame(log));
    // The update leaves an end-of-frame wait suspended; only the closing call of the same frame
    // resumes it.
    Routines::Update();
    EXPECT_TRUE(log.empty());
    Routines::EndOfFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(EngineRoutineFixture, RoutineStoppingItsOwnerEndsAtItsNextWait) {
    int owner = 0;
    Routines::Start(&owner, StopsItself(log, &owner));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(EngineRoutineFixture, AwaitsAnythingWithIsDone) {
    struct Request {
        bool done = false;
        bool IsDone() const { return done; }
    };
    // The web client's requests answer Done().
    struct Reply {
        bool done = false;
        bool Done() const { return done; }
    };
    auto req = std::make_shared<Request>();
    int owner = 0;
    // The coroutine holds its own shared pointer, so the request stays alive while awaited, and
    // the test completes it through the other copy.
    auto body = [](std::vector<std::string>& out, std::shared_ptr<Request> r) -> Routine {
        co_await Await(r);
        out.push_back("reply");
    };
    Routines::Start(&owner, body(log, req));
    Frame();
    EXPECT_TRUE(log.empty());
    req->done = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"reply"}));
    auto reply = std::make_shared<Reply>();
    auto web = [](std::vector<std::string>& out, std::shared_ptr<Reply> r) -> Routine {
        co_await Await(r);
        out.push_back("web");
    };
    Routines::Start(&owner, web(log, reply));
    Frame();
    reply->done = true;
    Frame();
    EXPECT_EQ(log.back(), "web");
}
