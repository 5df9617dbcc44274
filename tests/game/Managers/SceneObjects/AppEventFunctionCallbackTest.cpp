/*
 * Drives the component that turns application pause, quit and frame updates into static game
 * events. Each test triggers the application or the runtime and compares the recorded order of
 * calls, or the files that the save handlers wrote.
 */
#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/HasReadManager.h"
#include "game/Managers/Static/Prefs/PrefsManager.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"

using namespace Oskelt;
using Platform::LogLevel;
using ServicesTest::ReadFile;

namespace {

// The bridge on a live object, hooked to a real application with no window.
class Bridge : public ServicesTest::ServicesFixture {
protected:
    // The recorders subscribe first, so their entry for Save is made before any handler that a
    // test adds later, even one that throws.
    Bridge()
    {
        auto* object = Platform::GameObject::Create("AppEvents");
        object->AddComponent<AppEventFunctionCallback>();
        AppEventFunctionCallback::Save.Subscribe([this] { Calls.push_back("Save"); });
        AppEventFunctionCallback::ApplicationQuitEvent.Subscribe([this] { Calls.push_back("Quit"); });
        AppEventFunctionCallback::UpdateEvent.Subscribe([this] { Calls.push_back("Update"); });
    }

    Platform::Application Application;
    Platform::Runtime Core;
    std::vector<std::string> Calls;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Bridge, PausingSavesOnceAndResumingDoesNothing)
{
    Application.SetPaused(true);
    EXPECT_EQ(Calls, Names{"Save"});
    // Resuming must not save again, so the list stays as it was.
    Application.SetPaused(false);
    EXPECT_EQ(Calls, Names{"Save"});
}

TEST_F(Bridge, QuittingSavesAndThenSaysGoodbyeOnce)
{
    Application.NotifyQuitting();
    // Quitting can be reported more than once. The guard is shared between components, as the
    // direct call on a second object below shows.
    Application.NotifyQuitting();
    EXPECT_EQ(Calls, (Names{"Save", "Quit"}));
    // A second report of leaving from elsewhere changes nothing either.
    Platform::GameObject::Create("Other")->AddComponent<AppEventFunctionCallback>()->OnApplicationQuit();
    EXPECT_EQ(Calls, (Names{"Save", "Quit"}));
}

TEST_F(Bridge, UpdateIsRaisedOncePerFrame)
{
    Core.RunFrame(1.0 / 60);
    Core.RunFrame(1.0 / 60);
    EXPECT_EQ(Calls, (Names{"Update", "Update"}));
}

TEST_F(Bridge, AFailingSaveHandlerDoesNotKeepTheOthersFromWriting)
{
    PrefsManager::SetInt("A", 1);  // subscribes the preferences first
    AppEventFunctionCallback::Save.Subscribe([] { throw std::runtime_error("disk on fire"); });
    // Subscribes after the throwing handler, so its file proves that raising Save continues past
    // an exception. The preferences stand before it, which covers both sides.
    HasReadManager::Initialize();
    HasReadManager::AddHasReadDialog("E01", "1a");

    Application.NotifyQuitting();
    EXPECT_EQ(ReadFile(Folder.Data() / "Prefs.txt"), R"({"IntDict":{"A":1},"BoolDict":{},"FloatDict":{},"StringDict":{}})");
    EXPECT_EQ(ReadFile(Folder.Data() / "ReadDialog" / "E01.json"), R"(["1a"])");
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "disk on fire"));
    // The failed handler does not keep the quit event from following either.
    EXPECT_EQ(Calls, (Names{"Save", "Quit"}));
}
