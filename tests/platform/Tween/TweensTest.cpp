/*
 * Exercises single tweens from creation to removal: value types, delays, loops, pausing, ids,
 * targets and callbacks. Tweens live in one shared list, so a handle may be dropped and the tween
 * still runs. Some tests advance that list directly with Step; others let a Runtime's frames do
 * it, which brings in the time scale and the destruction of target objects. Most expected values
 * are linear fractions of the elapsed time, and ActiveCount shows whether finished tweens have
 * left the list.
 */
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"
#include "platform/Tween/TransformTweens.h"
#include "platform/Tween/Tweens.h"
#include "Support/LogCapture.h"
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform;
using TweenTest::LinearTo;

namespace {

class TweensTest : public TweenTest::Fixture {};

}  // namespace

TEST_F(TweensTest, FloatTweenUsesTheDefaultEaseAndCompletesOnce)
{
    float value = 2;
    int completions = 0;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 6, 1).OnComplete([&] { ++completions; });
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2 + 4 * 0.75f) << "OutQuad at half time";
    EXPECT_TRUE(tween.IsActive());
    // The total is now 1.25 s of a 1 s tween; the extra time must not carry the value past 6.
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Step(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, EveryValueTypeIsHalfwayAtHalfTime)
{
    glm::vec2 v2{0};
    glm::vec3 v3{0};
    glm::vec4 v4{0};
    Color color{0, 0, 0, 1};
    // The glm constructor takes w first, so this is the identity rotation.
    glm::quat rotation{1, 0, 0, 0};
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    Tweens::To([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(2, 4), 1).SetEase(EaseType::Linear);
    Tweens::To([&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, glm::vec3(2, 4, 6), 1).SetEase(EaseType::Linear);
    Tweens::To([&] { return v4; }, [&](glm::vec4 v) { v4 = v; }, glm::vec4(2, 4, 6, 8), 1).SetEase(EaseType::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 0.5f, 0, 0}, 1).SetEase(EaseType::Linear);
    Tweens::To([&] { return rotation; }, [&](glm::quat q) { rotation = q; }, quarterTurn, 1).SetEase(EaseType::Linear);
    Step(0.5f);
    EXPECT_EQ(v2, glm::vec2(1, 2));
    EXPECT_EQ(v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(v4, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(color, (Color{0.5f, 0.25f, 0, 0.5f}));
    // Half of the quarter turn is 45 degrees, compared with a tolerance because the angle goes
    // through float trigonometry.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45, 1e-3);
}

TEST_F(TweensTest, StartValueIsReadWhenTheDelayEnds)
{
    float value = 0;
    LinearTo(value, 10, 1).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(value, 0);
    value = 6;  // changed during the delay: the tween starts from here
    Step(0.5f);  // 0.25 s into the tween
    // A quarter of the way from 6 to 10. Had the start been read at creation, the value would be
    // 2.5.
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweensTest, CompleteAndKillByIdReportHowManyTheyTook)
{
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> done;
    LinearTo(a, 1, 1).SetId(7).OnComplete([&] { done.push_back("a"); });
    LinearTo(b, 1, 1).SetId(7).SetDelay(5).OnComplete([&] { done.push_back("b"); });
    LinearTo(c, 1, 1).SetId(8);
    auto paused = LinearTo(d, 1, 1).SetId(7);
    paused.Pause();
    // Shares d with the paused tween, which is why d itself is not checked.
    auto endless = LinearTo(d, 1, 1).SetId(7).SetLoops(-1, LoopType::Yoyo);
    // A hold has no value to animate, yet it has an id and a completion callback and is counted
    // like the others.
    Tweens::Hold(2).SetId(7).OnComplete([&] { done.push_back("hold"); });
    Step(0.25f);

    // Endless loops cannot be completed: four of the five tweens with id 7 complete.
    EXPECT_EQ(Tweens::Complete(7), 4);
    // The callbacks run in the order the tweens were created. The paused tween is the fourth one
    // completed but has no callback to record.
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "hold"}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1) << "a tween still in its delay jumps to its end too";
    EXPECT_FALSE(paused.IsActive());
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(Tweens::Complete(7), 0) << "completed tweens are gone";
    // The endless tween that Complete left alone can still be killed.
    EXPECT_EQ(Tweens::Kill(7), 1);
    // The second argument completes the tween before it is removed, so c reaches 1 instead of
    // stopping at 0.25.
    EXPECT_EQ(Tweens::Kill(8, true), 1);
    EXPECT_EQ(c, 1) << "killed with completion";
    EXPECT_EQ(Tweens::Kill(8), 0);
    EXPECT_EQ(Tweens::Complete(12345), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, CallbacksMayCompleteAndKillFromInside)
{
    float a = 0, b = 0, c = 0, e = 0;
    int aDone = 0, bDone = 0, cDone = 0;
    // a completes 2, whose callback completes 3, whose callback completes 1 (a, already done) and 2 again.
    LinearTo(a, 1, 1).SetId(1).OnComplete([&] {
        ++aDone;
        EXPECT_EQ(Tweens::Complete(2), 1);
    });
    LinearTo(b, 1, 1).SetId(2).OnComplete([&] {
        ++bDone;
        EXPECT_EQ(Tweens::Complete(3), 1);
    });
    LinearTo(c, 1, 1).SetId(3).OnComplete([&] {
        ++cDone;
        // A tween counts as complete before its callback runs, so the search from inside finds
        // neither 1 nor 2. Without that order the three callbacks would call each other without
        // end.
        EXPECT_EQ(Tweens::Complete(1), 0);
        EXPECT_EQ(Tweens::Complete(2), 0);
        EXPECT_EQ(Tweens::Kill(3), 0) << "its own tween is already complete";
    });
    // The result counts the tween with id 1 alone; the nested completions are reported to the
    // callbacks that asked for them.
    EXPECT_EQ(Tweens::Complete(1), 1);
    EXPECT_EQ(aDone + bDone + cDone, 3);
    EXPECT_EQ(a + b + c, 3);

    // A tween whose update kills it stops there, with no completion.
    int updates = 0;
    bool completed = false;
    // The handle exists before the tween so that the callback can capture it by reference and kill
    // through it.
    Tween self;
    self = LinearTo(e, 1, 1).OnUpdate([&] {
        ++updates;
        self.Kill();
    }).OnComplete([&] { completed = true; });
    Step(0.25f);
    Step(2);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);
    // The value is set before the update callback runs, so the first step's 0.25 stays after the
    // kill.
    EXPECT_FLOAT_EQ(e, 0.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, ACallbackThatKillsLaterTweensStopsThemThisFrame)
{
    float a = 0, b = 0, c = 0;
    LinearTo(a, 1, 0.5f).OnComplete([&] {
        EXPECT_EQ(Tweens::Kill(9), 1);
        LinearTo(c, 1, 1);  // created during the step: moves from the next frame
    });
    // Created after a, so it comes later in the same step and is killed before its turn; it stays
    // at 0.
    LinearTo(b, 1, 1).SetId(9);
    Step(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    Step(0.5f);
    // The new tween got no time from the step that created it, so after one further step of 0.5 s
    // it is exactly halfway.
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(TweensTest, AFailingCallbackIsLoggedAndTheOthersRun)
{
    // Has to exist before the step, since the error is logged while the callback runs.
    TestSupport::LogCapture log;
    float a = 0, b = 0;
    LinearTo(a, 1, 0.25f).OnComplete([] { throw std::runtime_error("broken callback"); });
    LinearTo(b, 1, 1);
    Step(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken callback"));
    // The step went on to b after the exception from a, and gave it the full 0.5 s.
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweensTest, PauseAndPlayHoldAndResume)
{
    float value = 0;
    auto tween = LinearTo(value, 1, 1);
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.25f);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Play();
    Step(0.5f);
    // Time spent paused is not made up: 0.25 before the pause plus 0.5 after it.
    EXPECT_FLOAT_EQ(value, 0.75f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(Tween().IsActive()) << "an empty handle";
    Tween().Kill();  // harmless
}

TEST_F(TweensTest, LoopsRestartAndYoyoForEver)
{
    float restart = 0, yoyo = 0;
    int restartDone = 0;
    // Three loops means three passes in total, so this tween ends at 3 s and holds 1 from then on.
    LinearTo(restart, 1, 1).SetLoops(3).OnComplete([&] { ++restartDone; });
    LinearTo(yoyo, 1, 1).SetLoops(-1, LoopType::Yoyo);
    struct Row {
        float Step;
        float Restart;
        float Yoyo;
    };
    // Time after each step:  0.25, 1.25, 1.75, 2.5,  3.0,  3.75,  101.5 (many loops at once)
    const Row rows[] = {{0.25f, 0.25f, 0.25f}, {1, 0.25f, 0.75f}, {0.5f, 0.75f, 0.25f}, {0.75f, 0.5f, 0.5f},
                        {0.5f, 1, 1},           {0.75f, 1, 0.25f}, {97.75f, 1, 0.5f}};
    float time = 0;
    for (const auto& row : rows) {
        Step(row.Step);
        time += row.Step;
        EXPECT_FLOAT_EQ(restart, row.Restart) << "at " << time;
        EXPECT_FLOAT_EQ(yoyo, row.Yoyo) << "at " << time;
    }
    // Completion is reported once, after the last loop, and not once per pass.
    EXPECT_EQ(restartDone, 1);
    // The endless yoyo tween is the one still in the list.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweensTest, UnscaledTweensIgnoreTheTimeScale)
{
    Runtime runtime;
    float scaled = 0, unscaled = 0;
    LinearTo(scaled, 1, 1);
    LinearTo(unscaled, 1, 1).SetIgnoreTimeScale();
    // With a scale of 0 the frame brings no scaled time, so just the unscaled tween moves.
    runtime.Clock().SetTimeScale(0);
    runtime.RunFrame(0.25);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    runtime.Clock().SetTimeScale(2);
    runtime.RunFrame(0.25);
    // A scale of 2 turns the 0.25 s frame into 0.5 s, so the scaled tween catches up with the
    // unscaled one, which has had two frames of 0.25 s.
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweensTest, ATweenDiesWithItsTarget)
{
    Runtime runtime;
    GameObject* object = GameObject::Create("mover");
    Transform& transform = object->GetTransform();
    int setterCalls = 0;
    float value = 0;
    // The setter counts its calls, so a call after the target is gone would show even if the value
    // looked right.
    auto bound = Tweens::To([&] { return value; },
                            [&](float v) {
                                value = v;
                                ++setterCalls;
                            },
                            1, 1)
                     .SetTarget(*object)
                     .SetId(5);
    auto move = TransformTweens::LocalMoveX(transform, 10, 1).SetEase(EaseType::Linear).SetId(5);
    // Inside a sequence the tween is skipped while the sequence plays on.
    float free = 0;
    int nestedCalls = 0;
    // The first tween is bound to the object and the second is not; they run side by side so that
    // the loss of one can be seen not to hold up the other.
    auto sequence = Tweens::CreateSequence()
                        .Append(Tweens::To([&] { return 0.0f; }, [&](float) { ++nestedCalls; }, 1, 1).SetTarget(*object))
                        .Join(LinearTo(free, 1, 1));
    runtime.RunFrame(0.25);
    EXPECT_EQ(setterCalls, 1);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 2.5f);

    Object::Destroy(object);
    runtime.RunFrame(0.25);  // still alive during this frame; destroyed at its end
    EXPECT_EQ(setterCalls, 2);
    EXPECT_FALSE(bound.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::Complete(5), 0) << "no completion, no setter call on a destroyed target";
    runtime.RunFrame(0.25);
    // Two calls from the two frames in which the object was alive; the third frame added none.
    EXPECT_EQ(nestedCalls, 2);
    // Three frames of 0.25 s have passed, so the sequence lost no time when its bound tween
    // dropped out.
    EXPECT_FLOAT_EQ(free, 0.75f);
    runtime.RunFrame(0.25);
    // This makes 1.25 s in all, past the sequence's length of 1 s, so it completes although one of
    // its tweens never could.
    runtime.RunFrame(0.25);
    EXPECT_EQ(setterCalls, 2);
    EXPECT_EQ(nestedCalls, 2);
    EXPECT_FALSE(sequence.IsActive()) << "completed";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, CompleteAndKillByTarget)
{
    Runtime runtime;
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    float a = 0, b = 0, c = 0;
    LinearTo(a, 1, 1).SetTarget(*first);
    LinearTo(b, 1, 1).SetTarget(*first);
    LinearTo(c, 1, 1).SetTarget(*second);
    EXPECT_EQ(Tweens::CompleteTarget(*first), 2);
    EXPECT_EQ(a + b, 2);
    // Completed tweens have left the list, so there is nothing left to kill for this target.
    EXPECT_EQ(Tweens::KillTarget(*first), 0);
    EXPECT_EQ(Tweens::KillTarget(*second), 1);
    // Killing without completion leaves the value where it was, here at its start.
    EXPECT_EQ(c, 0);
}

TEST_F(TweensTest, TransformHelpersMoveRotateAndScale)
{
    Runtime runtime;
    GameObject* parent = GameObject::Create("parent");
    // The offset makes local and world positions differ, which the world move further down depends
    // on.
    parent->GetTransform().SetLocalPosition({100, 0, 0});
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    Transform& t = child->GetTransform();
    t.SetLocalEulerAngles({0, 0, 350});

    // Two axes of one vector side by side, each leaving the other alone.
    TransformTweens::LocalMoveX(t, 4, 1).SetEase(EaseType::Linear);
    // The last argument turns on snapping to whole numbers: halfway to 3.3 is 1.65, which becomes
    // 2.
    TransformTweens::LocalMoveY(t, 3.3f, 1, true).SetEase(EaseType::Linear);
    TransformTweens::LocalRotate(t, {0, 0, 10}, 1).SetEase(EaseType::Linear);
    TransformTweens::LocalScaleZ(t, 3, 1).SetEase(EaseType::Linear);
    runtime.RunFrame(0.25);  // frames of at most a third of a second: the clock caps longer ones
    runtime.RunFrame(0.25);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 2) << "snapped: round(1.65)";
    EXPECT_NEAR(std::remainder(t.LocalEulerAngles().z, 360.0f), 0, 1e-3) << "the shortest way: 350 to 10 through 0";
    // Halfway from 1 to 3 on z, with x and y untouched by the single-axis helper.
    EXPECT_EQ(t.LocalScale(), glm::vec3(1, 1, 2));

    GameObject* other = GameObject::Create("other", &parent->GetTransform());
    TransformTweens::Move(other->GetTransform(), {50, 0, 0}, 1).SetEase(EaseType::Linear);
    TransformTweens::LocalScale(other->GetTransform(), glm::vec3(3), 1).SetEase(EaseType::Linear);
    runtime.RunFrame(0.25);
    runtime.RunFrame(0.25);
    // The object starts at local 0, which is world x 100 under the parent, so halfway to 50 is 75.
    // A local move would have given 125.
    EXPECT_NEAR(other->GetTransform().Position().x, 75, 1e-4) << "world position, under a moved parent";
    EXPECT_EQ(other->GetTransform().LocalScale(), glm::vec3(2));
}
