/*
 * Drives coroutine routines with hand-stepped frames and checks when each kind of wait resumes.
 * Routines append a line to their host component after each wait, so the last line shows how far
 * they have come. The tests also check that routines end with their component, on an exception or
 * when they stop themselves, by counting those the world still holds.
 */
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

class Host : public Component {
public:
    std::vector<std::string> Steps;
};

Routine Child(Host& host)
{
    host.Steps.push_back("child start");
    co_await NextFrame();
    host.Steps.push_back("child end");
}

// Passes through each kind of wait in turn. `flag` is held by reference, so the test can release
// the WaitUntil later, and it must outlive the routine.
Routine Script(Host& host, bool& flag)
{
    host.Steps.push_back("start");
    co_await NextFrame();
    host.Steps.push_back("next frame");
    co_await WaitSeconds(1.0f);
    host.Steps.push_back("1 scaled second");
    co_await WaitSecondsRealtime(0.5f);
    host.Steps.push_back("0.5 real seconds");
    co_await WaitUntil([&] { return flag; });
    host.Steps.push_back("flag");
    co_await EndOfFrame();
    host.Steps.push_back("end of frame");
    co_await Child(host);
    host.Steps.push_back("after child");
}

Routine Failing()
{
    co_await NextFrame();
    throw std::runtime_error("routine broke");
}

struct Operation {
    bool Done = false;
    bool IsDone() const { return Done; }
};

}  // namespace

TEST(Routine, WaitsFollowTheManualClock)
{
    Runtime runtime;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    bool flag = false;
    host->StartRoutine(Script(*host, flag));
    EXPECT_EQ(host->Steps, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";

    // Runs one frame and returns the last step, so an unchanged answer means the routine is still
    // waiting.
    auto frame = [&](double seconds) {
        runtime.RunFrame(seconds);
        return host->Steps.back();
    };
    EXPECT_EQ(frame(0.1), "next frame");
    runtime.Clock().SetTimeScale(0.5f);
    EXPECT_EQ(frame(0.3), "next frame");  // 0.15 scaled
    EXPECT_EQ(frame(0.3), "next frame");  // 0.30 scaled
    runtime.Clock().SetTimeScale(10.0f);
    EXPECT_EQ(frame(0.1), "1 scaled second");  // 1.30 scaled
    // The real-time wait ignores the time scale of 10: 0.3 s is short of 0.5 s, and the next frame
    // brings it to 0.6 s.
    EXPECT_EQ(frame(0.3), "1 scaled second");  // 0.3 real
    EXPECT_EQ(frame(0.3), "0.5 real seconds");
    EXPECT_EQ(frame(0.1), "0.5 real seconds");
    flag = true;
    // Resumed after rendering in the same frame, where it starts the child at once.
    EXPECT_EQ(frame(0.1), "child start");
    EXPECT_EQ(host->Steps[host->Steps.size() - 2], "end of frame");
    // The child ends in this frame, but its parent goes on one frame later.
    EXPECT_EQ(frame(0.1), "child end");
    EXPECT_EQ(frame(0.1), "after child");
    EXPECT_EQ(runtime.GetWorld().Routines().Count(), 0u);
}

TEST(Routine, StopsWithItsComponentAndLogsFailures)
{
    Runtime runtime;
    TestSupport::LogCapture log;
    GameObject* object = GameObject::Create("host");
    auto* host = object->AddComponent<Host>();
    bool flag = false;
    host->StartRoutine(Script(*host, flag));
    host->StartRoutine(Failing());
    runtime.RunFrame(0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine broke"));
    // The failed routine is gone and the script, still waiting, is the one left.
    EXPECT_EQ(runtime.GetWorld().Routines().Count(), 1u);

    object->SetActive(false);
    EXPECT_EQ(runtime.GetWorld().Routines().Count(), 0u) << "deactivation stops the object's routines";
    // Reactivating does not revive the stopped routine, so a new one is started; a non-zero id
    // shows that it was accepted.
    object->SetActive(true);
    EXPECT_EQ(host->StartRoutine(Script(*host, flag)) != 0, true);
    Object::Destroy(object);
    runtime.RunFrame(0.1);
    EXPECT_EQ(runtime.GetWorld().Routines().Count(), 0u);
}

TEST(Routine, CanStopItselfAndWaitForAnOperation)
{
    Runtime runtime;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    auto operation = std::make_shared<Operation>();
    RoutineId self = 0;
    // The lambda captures nothing, since the temporary closure is gone before the routine resumes;
    // parameters live in the coroutine's frame instead. `id` is a reference because the first part
    // runs before StartRoutine has returned the value, and it is read after the wait.
    self = host->StartRoutine([](Host& h, std::shared_ptr<Operation> op, RoutineId& id) -> Routine {
        co_await WaitFor(op);
        h.Steps.push_back("done");
        h.StopRoutine(id);
        co_await NextFrame();
        h.Steps.push_back("never");
    }(*host, operation, self));
    runtime.RunFrame(0.1);
    EXPECT_TRUE(host->Steps.empty());
    operation->Done = true;
    runtime.RunFrame(0.1);
    // A second frame gives the stopped routine the chance to resume wrongly and record "never".
    runtime.RunFrame(0.1);
    EXPECT_EQ(host->Steps, (std::vector<std::string>{"done"}));
    EXPECT_EQ(runtime.GetWorld().Routines().Count(), 0u);
}
