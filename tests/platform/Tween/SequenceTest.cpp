/*
 * Drives sequences with hand-fed time steps and checks where their tweens, intervals and callbacks
 * land. A test builds a sequence, steps the shared tween list by seconds, and compares the
 * animated floats and recorded events with values worked out from the timeline. Building has to be
 * finished before the first step, which the last test checks. The others cover early completion,
 * callbacks that end their own sequence, side-by-side placement and both loop types.
 */
#include "platform/Tween/Tweens.h"
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform;
using TweenTest::LinearTo;

namespace {

class SequenceTest : public TweenTest::Fixture {
protected:
    // The splash picture's timeline: wait, fade in, hold, fade out, then a step of its own.
    Sequence Splash(float& alpha, std::vector<std::string>& events)
    {
        // The fade in runs from 0.5 to 1.5 s and the fade out from 2.5 to 3.5 s; callbacks take no
        // time. The tweens and lambdas keep references to alpha and events, so both must outlive
        // the sequence.
        return Tweens::CreateSequence()
            .AppendInterval(0.5f)
            .Append(LinearTo(alpha, 1, 1).OnComplete([&events] { events.push_back("faded in"); }))
            .AppendInterval(1)
            .Append(LinearTo(alpha, 0, 1))
            .AppendCallback([&events] { events.push_back("next"); })
            .OnComplete([&events] { events.push_back("sequence done"); });
    }
};

}  // namespace

TEST_F(SequenceTest, IntervalsTweensAndCallbacksKeepTheirTimes)
{
    float alpha = 0.25f;  // the first fade starts from whatever the picture had
    std::vector<std::string> events;
    auto sequence = Splash(alpha, events).SetId(3);
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
    struct Row {
        float Time;
        float Alpha;
        size_t Events;
    };
    // Halfway through the fade in, at 1.0, alpha is 0.25 + 0.75 / 2 = 0.625. At 3.5 the callback
    // and the sequence's completion fall into the same step, so the event count goes from 1 to 3.
    const Row rows[] = {{0.25f, 0.25f, 0}, {0.5f, 0.25f, 0}, {1.0f, 0.625f, 0}, {1.5f, 1, 1},
                        {2.25f, 1, 1},     {3.0f, 0.5f, 1},  {3.25f, 0.25f, 1}, {3.5f, 0, 3}};
    float time = 0;
    for (const auto& row : rows) {
        // Rows hold absolute times while Step takes a difference, so the rows must be in rising
        // order.
        Step(row.Time - time);
        time = row.Time;
        EXPECT_FLOAT_EQ(alpha, row.Alpha) << "at " << time;
        EXPECT_EQ(events.size(), row.Events) << "at " << time;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"faded in", "next", "sequence done"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0) << "the inner tweens leave with their sequence";
}

TEST_F(SequenceTest, CompletingTheSequenceSkipsInnerCallbacksButRunsItsOwn)
{
    float alpha = 0.25f;
    std::vector<std::string> events;
    Splash(alpha, events).SetId(3);
    Step(0.75f);  // a quarter into the fade in
    // The count is 1 because the sequence counts as one and its inner tweens are not added.
    EXPECT_EQ(Tweens::Complete(3), 1);
    EXPECT_EQ(alpha, 0) << "every tween jumped to its end, the unstarted fade out too";
    EXPECT_EQ(events, (std::vector<std::string>{"sequence done"}));
    Step(5);
    EXPECT_EQ(events.size(), 1u);

    // Through the handle, before the sequence ever ran.
    float value = 0;
    bool inner = false;
    // Nothing has been stepped yet, so completing has to bring an unstarted tween to its end value
    // and still leave the callback out. A second call finds the sequence finished and returns
    // false.
    auto sequence = Tweens::CreateSequence().Append(LinearTo(value, 4, 1)).AppendCallback([&] { inner = true; });
    EXPECT_TRUE(sequence.Complete());
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(inner);
    EXPECT_FALSE(sequence.Complete());
}

TEST_F(SequenceTest, ACallbackInsideMayCompleteOrKillItsOwnSequence)
{
    float value = 0;
    std::vector<std::string> events;
    Tweens::CreateSequence()
        .Append(LinearTo(value, 1, 1))
        .AppendCallback([&] {
            events.push_back("first");
            // This runs at 1 s, in the middle of the step that is advancing the same sequence.
            EXPECT_EQ(Tweens::Complete(4), 1);
        })
        .Append(LinearTo(value, 5, 1))
        .AppendCallback([&] { events.push_back("second"); })
        .SetId(4)
        .OnComplete([&] { events.push_back("done"); });
    Step(1.5f);
    // Plain stepping to 1.5 s would give 3, halfway from 1 to 5; 5 shows that the completion from
    // inside won.
    EXPECT_EQ(value, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "done"}));

    float other = 0;
    // Declared before the sequence is built, because the callback captures the handle by reference
    // and uses it once the first step runs.
    Sequence killed;
    killed = Tweens::CreateSequence()
                 .AppendCallback([&] { killed.Kill(); })
                 .Append(LinearTo(other, 1, 1))
                 .OnComplete([&] { events.push_back("never"); });
    // The callback sits at time 0, so it kills the sequence before the tween behind it can move.
    // The next step would otherwise have taken it to its end.
    Step(0.5f);
    Step(1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SequenceTest, JoinAndInsertPlaceTweensSideBySide)
{
    float a = 0, b = 0, c = 0;
    // Join starts b together with a, at 0. The delayed c runs from 1.0 to 1.5, so b, ending at 2,
    // sets the duration.
    auto sequence = Tweens::CreateSequence()
                        .Append(LinearTo(a, 1, 1))
                        .Join(LinearTo(b, 2, 2))
                        .Insert(0.5f, LinearTo(c, 1, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0);
    Step(0.75f);
    EXPECT_FLOAT_EQ(c, 0.5f) << "placed at 0.5 plus its own delay of 0.5";
}

TEST_F(SequenceTest, YoyoForEverPlaysBackAndForth)
{
    // x: 0 to 1 over [0, 1], then 1 to 3 over [1, 2]; a callback in the middle counts passes.
    float x = 0;
    int passes = 0;
    auto sequence = Tweens::CreateSequence()
                        .Append(LinearTo(x, 1, 1))
                        .AppendCallback([&] { ++passes; })
                        .Append(LinearTo(x, 3, 1))
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetId(11);
    struct Row {
        float Time;
        float X;
        int Passes;
    };
    // One pass lasts 2 s. At 2.5 the way back has reached position 1.5, so x is 2 again, and the
    // callback counts in both directions. The last step covers 3 s at once: it turns at 6, crosses
    // the callback at 7, turns at 8 and ends at 0.5.
    const Row rows[] = {{0.5f, 0.5f, 0}, {1.5f, 2, 1}, {2.5f, 2, 1},  {3.5f, 0.5f, 2},
                        {4.25f, 0.25f, 2}, {5.5f, 2, 3}, {8.5f, 0.5f, 4}};
    float time = 0;
    for (const auto& row : rows) {
        Step(row.Time - time);
        time = row.Time;
        EXPECT_FLOAT_EQ(x, row.X) << "at " << time;
        EXPECT_EQ(passes, row.Passes) << "at " << time;
    }
    EXPECT_EQ(Tweens::Complete(11), 0) << "an endless sequence cannot be completed";
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(SequenceTest, RestartLoopsRewindToTheStartValues)
{
    float alpha = 0.25f;
    int nexts = 0;
    int loopsDone = 0;
    Tweens::CreateSequence()
        .Append(LinearTo(alpha, 1, 1))
        .Append(LinearTo(alpha, 0.5f, 1))
        .AppendCallback([&] { ++nexts; })
        .SetLoops(2)
        .OnComplete([&] { ++loopsDone; });
    Step(1.5f);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
    Step(1);  // 0.5 s into the second loop: back from the start value
    // The second loop starts again from 0.25, so halfway to 1 is 0.625. Starting from the 0.5 left
    // by the first loop would give 0.75.
    EXPECT_FLOAT_EQ(alpha, 0.625f);
    EXPECT_EQ(nexts, 1);
    Step(2);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_EQ(nexts, 2);
    EXPECT_EQ(loopsDone, 1);
}

TEST_F(SequenceTest, BuildingAfterTheStartIsRefused)
{
    float value = 0;
    auto started = LinearTo(value, 1, 1);
    Step(0.25f);
    auto sequence = Tweens::CreateSequence();
    EXPECT_THROW(sequence.Append(started), std::logic_error);
    // A tween with endless loops has no end after which the next step could be placed.
    EXPECT_THROW(sequence.Append(LinearTo(value, 1, 1).SetLoops(-1)), std::logic_error);
    auto placed = LinearTo(value, 1, 1);
    sequence.Append(placed);
    // A tween belongs to one sequence at most, so the second one refuses it.
    EXPECT_THROW(Tweens::CreateSequence().Append(placed), std::logic_error);
    // This step starts the sequence, and from then on even an interval is refused.
    Step(0.25f);
    EXPECT_THROW(sequence.AppendInterval(1), std::logic_error);
}
