/*
 * Checks that the registered game set-ups wait for the first scene load and do not run again on
 * the next one. The read-line record is written before the runtime starts, so the set-up has
 * something to load, and handler counts are compared before and after each load.
 */
#include "game/Managers/GameServices.h"

#include <gtest/gtest.h>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/HasReadManager.h"
#include "game/VNCore/Architecture/__Abstractions__/VNCoreServices.h"
#include "platform/Core/Runtime.h"

using namespace Oskelt;
using ServicesTest::WriteFile;

namespace {

class StartUp : public ServicesTest::ServicesFixture {};

}  // namespace

TEST_F(StartUp, TheOnceOnlySetUpsRunAfterTheFirstSceneHasLoaded)
{
    WriteFile(Folder.Data() / "ReadDialog" / "E01.json", R"(["1a"])");
    Platform::Runtime core;
    RegisterGameServiceSetups(core.Scenes());
    core.Scenes().RegisterScene("SplashScene", [] {});
    EXPECT_TRUE(AppEventFunctionCallback::UpdateEvent.Empty());
    EXPECT_TRUE(AppEventFunctionCallback::Save.Empty());

    core.Scenes().LoadSceneNow("SplashScene");
    EXPECT_EQ(AppEventFunctionCallback::UpdateEvent.Count(), 1u);  // the cancel input
    EXPECT_EQ(AppEventFunctionCallback::Save.Count(), 2u);  // the read-line record; the preferences the window set-up read
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Info, "已读对话加载: E01"));
    EXPECT_TRUE(HasReadManager::IsHasReadDialog("E01", "1a"));

    core.Scenes().LoadSceneNow("SplashScene");
    // Still one handler: running the set-up twice would process the cancel input twice a frame.
    EXPECT_EQ(AppEventFunctionCallback::UpdateEvent.Count(), 1u);
    ASSERT_TRUE(VNCoreServices::Defaults().GetScript);
    // The default script lookup is installed by now, and an unknown name throws.
    EXPECT_THROW(VNCoreServices::Defaults().GetScript("NoSuchScript"), std::runtime_error);
}
