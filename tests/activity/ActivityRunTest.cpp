/*
 * Tests of ActivityRun, which runs an activity written as a coroutine Flow on the TestPlatform's
 * fake clock. Each test starts a flow through the fixture, then moves the clock on or calls
 * wakeUp, and checks the trace the flow leaves and whether its end callback ran. The flows hold
 * the fixture by reference, so they must not outlive the test. The last test checks takesInput
 * against a table of every phase and input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPlatform.h"
#include "activity/ActivityRun.h"

namespace {

using activity::ActivityRun;
using activity::Flow;
using activity::Input;
using activity::Phase;

struct ActivityRunTest : ::testing::Test {
    TestPlatform p;
    ActivityRun run;
    std::vector<std::string> trace;
    // Set only by the callback that start hands to run.start, so it stays false when a flow is
    // abandoned.
    bool finished = false;

    void start(Flow<> flow) {
        run.start(std::move(flow), [this] { finished = true; });
    }
    // The cast lets now() stay a const member while it calls monotonicSeconds on the clock.
    double now() const { return const_cast<FakeClock&>(p.clock).monotonicSeconds(); }
};

// A nested flow: the flow awaiting it resumes with 2 × value only after one second of fake time
// has passed.
Flow<int> twice(ActivityRun& run, int value) {
    co_await run.sleep(1.0);
    co_return 2 * value;
}

TEST_F(ActivityRunTest, SleepWakeAndNestedFlowsGoOnOnlyWhenTheirEventComes) {
    auto flow = [](ActivityRunTest& t) -> Flow<> {
        t.trace.push_back("start");
        const int doubled = co_await twice(t.run, 21);
        t.trace.push_back("twice " + std::to_string(doubled));
        co_await t.run.wake();  // no time limit: only wakeUp ends it
        t.trace.push_back("woken");
        co_await t.run.wake(0.5);
        t.trace.push_back("half second");
    };
    start(flow(*this));
    EXPECT_EQ(trace, std::vector<std::string>{"start"});

    // 0.999 s leaves the one-second sleep in twice() unfinished; the next 0.002 s takes the total
    // to 1.001 s, past it.
    p.clock.advance(0.999);
    EXPECT_EQ(trace.size(), 1u);
    p.clock.advance(0.002);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "twice 42"}));

    p.clock.advance(100.0);  // waits for ever without a wake-up, and no timer runs meanwhile
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_EQ(p.clock.activeTimers(), 0);
    run.wakeUp();
    EXPECT_EQ(trace.back(), "woken");

    // The flow's last wait, wake(0.5), gets no wakeUp, so it ends when its half second runs out;
    // only then does the flow end and the callback run.
    EXPECT_FALSE(finished);
    p.clock.advance(0.5);
    EXPECT_EQ(trace.back(), "half second");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(run.running());
}

// A wakeUp during a sleep does not cut the sleep short, but it is kept: the following wake()
// returns at once, so one advance produces both entries.
TEST_F(ActivityRunTest, AWakeUpWhileBusyIsSeenAtTheNextWaitAndSleepIgnoresWakeUps) {
    auto flow = [](ActivityRunTest& t) -> Flow<> {
        co_await t.run.sleep(1.0);
        t.trace.push_back("slept");
        co_await t.run.wake();  // a wake-up came during the sleep: no waiting here
        t.trace.push_back("went on");
    };
    start(flow(*this));
    run.wakeUp();  // during the sleep
    EXPECT_TRUE(trace.empty());
    p.clock.advance(1.0);
    EXPECT_EQ(trace, (std::vector<std::string>{"slept", "went on"}));
    EXPECT_TRUE(finished);
}

TEST_F(ActivityRunTest, AbandonEndsTheFlowWithoutRunningMoreOfItOrItsEnd) {
    auto flow = [](ActivityRunTest& t) -> Flow<> {
        co_await t.run.sleep(1.0);
        t.trace.push_back("never");
    };
    start(flow(*this));
    // The phase is set away from Idle first, so the test can see abandon put it back.
    run.setPhase(Phase::Waiting);
    run.abandon();
    // Neither the sleep's time passing nor a wakeUp resumes an abandoned flow, and the sleep's
    // timer is gone.
    p.clock.advance(5.0);
    run.wakeUp();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(finished);
    EXPECT_EQ(run.phase(), Phase::Idle);
    EXPECT_EQ(p.clock.activeTimers(), 0);
}

TEST_F(ActivityRunTest, AFrameLastsTheScreensFrame) {
    auto flow = [](ActivityRunTest& t) -> Flow<> {
        co_await t.run.frame();
        t.trace.push_back("frame");
    };
    start(flow(*this));
    EXPECT_TRUE(run.inFrame());
    // 0.99 of a frame is not enough; adding 0.02 takes the total to 1.01 frames, past the frame.
    p.clock.advance(p.screen.frameSeconds() * 0.99);
    EXPECT_TRUE(trace.empty());
    p.clock.advance(p.screen.frameSeconds() * 0.02);
    EXPECT_EQ(trace, std::vector<std::string>{"frame"});
}

TEST_F(ActivityRunTest, AHandlerInsideAnotherIsReported) {
    int reports = 0;
    // reentered is a static hook, so it is saved and restored to leave other tests unaffected.
    const auto previous = ActivityRun::reentered;
    ActivityRun::reentered = [&reports] { ++reports; };
    {
        ActivityRun::Entry outer;
        ActivityRun::Entry inner;
    }
    // Made after both nested entries are gone, so it is not inside another and adds no report; the
    // count stays at the one from inner.
    ActivityRun::Entry alone;
    ActivityRun::reentered = previous;
    EXPECT_EQ(reports, 1);
}

TEST(TakesInput, EachPhaseTakesWhatItShould) {
    struct Case {
        Phase phase;
        bool scan, select, picture, exit, review, choice;
    };
    const Case cases[] = {
        // phase               scan   select picture exit  review choice
        {Phase::Idle, false, false, false, false, false, false},
        {Phase::Loading, false, false, false, true, false, false},
        {Phase::Clip, false, false, false, true, false, false},
        {Phase::Lesson, false, false, false, true, false, false},
        {Phase::Introduction, false, false, false, true, false, false},
        {Phase::FirstPress, true, false, false, true, true, false},
        {Phase::Waiting, true, true, true, true, true, false},
        {Phase::Moving, true, true, true, true, true, false},
        {Phase::Speaking, false, false, false, true, false, false},
        {Phase::Checking, false, false, false, true, false, false},
        {Phase::Reward, false, false, false, true, false, false},
        {Phase::Menu, true, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        // The phase's number tells which row of the table failed.
        SCOPED_TRACE(static_cast<int>(c.phase));
        EXPECT_EQ(takesInput(c.phase, Input::Scan), c.scan);
        EXPECT_EQ(takesInput(c.phase, Input::Select), c.select);
        EXPECT_EQ(takesInput(c.phase, Input::Picture), c.picture);
        EXPECT_EQ(takesInput(c.phase, Input::Exit), c.exit);
        EXPECT_EQ(takesInput(c.phase, Input::Review), c.review);
        EXPECT_EQ(takesInput(c.phase, Input::Choice), c.choice);
    }
}

}  // namespace
