// The phone commands against a recording phone: the half-second opening, the typing pause of each
// message, chats found again by ID, the halt until the close button, and the replay of a load.

#include <gtest/gtest.h>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/Phone/ClosePhone.h"
#include "game/VNCore/Command/Phone/OpenChat.h"
#include "game/VNCore/Command/Phone/OpenPhone.h"
#include "game/VNCore/SharedData/Archive.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Fakes/TestCommands.h"

namespace Oskelt {
namespace {

using TestSupport::EngineHarness;

// Plays phone scripts on an engine harness whose phone and chat views write their calls to a log.
// The main script opens the phone, opens a chat, adds two messages and closes the phone, with a
// probe behind it to show when the story moves on. Time passes only through the frame lengths the
// tests give, so each pause can be checked just before and just after its end. Chats live in
// ChatDataModel under their ID, and the chat view shows the same object, so the tests look at
// either side.
std::shared_ptr<OpenChat> Chat(const std::string& id, const std::string& name)
{
    auto command = std::make_shared<OpenChat>();
    command->ID = id;
    command->Name = name;
    return command;
}

// An empty avatar leaves the picture to the sender's name, while a given one names the file
// itself; the fixture script uses one message of each kind.
std::shared_ptr<AddMessage> Message(const std::string& name, const std::string& content, const std::string& avatar = {})
{
    auto command = std::make_shared<AddMessage>();
    command->Name = name;
    command->Content = content;
    command->AvatarFileName = avatar;
    return command;
}

class PhoneCommandsTest : public testing::Test {
protected:
    PhoneCommandsTest()
    {
        Engine.AddScript("P", [](EngineHarness& engine) {
            return CommandList{std::make_shared<OpenPhone>(), Chat("class", "高二（3）班"),
                               Message("Corvel", "一二三四五六七八九十"), Message("Serrin", "好", "Serrin-猫"),
                               std::make_shared<ClosePhone>(),
                               TestSupport::Make<TestSupport::ProbeCommand>(engine.Log, "after")};
        });
    }
    // ResourcesManager is static, so avatars queued or cached by one test would still be there for
    // the next, and the preload test could pass on leftovers.
    ~PhoneCommandsTest() override { ResourcesManager::Reset(); }

    EngineHarness Engine;
};

TEST_F(PhoneCommandsTest, OpeningWaitsHalfASecondThatNoClickShortens)
{
    Engine.Start("P");
    Engine.Frame();
    EXPECT_TRUE(Engine.Log.Contains("Phone.OpenPanel"));
    // After this click only about 0.1 s of the half second has gone by; the 0.45 s below carries
    // the total past 0.5 s.
    Engine.ClickFrame(0.1);
    EXPECT_FALSE(Engine.Log.Contains("PhoneChat.Init class")) << "a click does not pass the opening";
    Engine.Frame(0.45);
    EXPECT_TRUE(Engine.Log.Contains("PhoneChat.Init class"));
    EXPECT_EQ(Engine.Core->Get<ChatDataModel>().Data.At("class")->Name, "高二（3）班");
}

TEST_F(PhoneCommandsTest, AMessageShowsAfterPointThreeSecondsPerCharacterOrAtAClick)
{
    Engine.Start("P");
    Engine.Frame();
    Engine.Frame(0.5);  // opening over, the chat open, the first message typing (10 units: 3 s)
    // Ten characters at 0.3 s make a pause of 3 s: 2.9 s is still short of it, and the next 0.15 s
    // brings it to 3.05 s.
    Engine.Frame(2.9);
    EXPECT_FALSE(Engine.Log.Contains("PhoneChat.AddMessage 一二三四五六七八九十"));
    Engine.Frame(0.15);
    EXPECT_TRUE(Engine.Log.Contains("PhoneChat.AddMessage 一二三四五六七八九十"));
    // The frame is far shorter than the 0.3 s pause, so only the click can have ended it.
    Engine.ClickFrame(0.01);  // the second message's 0.3 s pause, clicked away
    EXPECT_TRUE(Engine.Log.Contains("PhoneChat.AddMessage 好"));
    const auto& messages = Engine.PhoneChat.Chat->Messages;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_FLOAT_EQ(messages[0]->FadeInValue, 1);
    EXPECT_FALSE(messages[0]->IsRead);
}

TEST_F(PhoneCommandsTest, AvatarsArePreloadedByFileOrElseBySenderName)
{
    EXPECT_EQ(AddMessage::AvatarPath(Platform::NullableString{}, "Corvel"), "Avatar/Corvel");
    // Null and empty both count as no file name, and both fall back to the sender.
    EXPECT_EQ(AddMessage::AvatarPath("", "Corvel"), "Avatar/Corvel");
    EXPECT_EQ(AddMessage::AvatarPath("Serrin-猫", "Serrin"), "Avatar/Serrin-猫");
    // No frame is run after the start, so the avatars must have been requested while the script
    // was being set up, not when their messages execute.
    Engine.Start("P");
    const auto waiting = ResourcesManager::WaitingPaths();
    const auto loading = ResourcesManager::LoadingPaths();
    // A requested path may be waiting, loading or already cached, depending on how far the manager
    // has got, so any of the three counts as preloaded.
    const auto queued = [&](const std::string& path) {
        return std::count(waiting.begin(), waiting.end(), path) + std::count(loading.begin(), loading.end(), path) > 0 ||
               ResourcesManager::IsCached(path);
    };
    EXPECT_TRUE(queued("Avatar/Corvel"));
    EXPECT_TRUE(queued("Avatar/Serrin-猫"));
}

TEST_F(PhoneCommandsTest, TheStoryHaltsUntilTheCloseButtonAndALatePressDoesNothing)
{
    Engine.Start("P");
    Engine.Frame();
    Engine.Frame(0.5);
    // Covers the first message's 3 s pause; the click then ends the second one's, and the frame
    // after it brings the script to the close command.
    Engine.Frame(3.1);
    Engine.ClickFrame(0.01);
    Engine.Frame();
    EXPECT_TRUE(Engine.Log.Contains("Phone.ShowCloseButton"));
    // Each click also lets a full second pass, so neither input nor time may release the halt.
    for (int i = 0; i < 3; ++i)
        Engine.ClickFrame(1);
    EXPECT_FALSE(Engine.Log.Contains("exec after")) << "no click passes the phone";

    // Keeping a copy makes it possible to press again after the panel has closed, as a late button
    // event would.
    auto press = Engine.Phone.CloseCallback;
    press();
    Engine.Frame();
    EXPECT_TRUE(Engine.Log.Contains("Phone.ClosePanel"));
    EXPECT_TRUE(Engine.Log.Contains("exec after"));

    Engine.State().CanContinue = false;  // a later command halts the story
    press();
    EXPECT_FALSE(Engine.State().CanContinue) << "a second press must not release a later halt";
    EXPECT_EQ(Engine.Log.Count("Phone.ClosePanel"), 1);
}

TEST_F(PhoneCommandsTest, ReopeningAChatKeepsItsMessagesAndTakesTheNewTitle)
{
    Engine.AddScript("R", [](EngineHarness&) {
        // None of the four commands pauses, since an empty text takes 0 x 0.3 s, so the single
        // frame below runs them all. The second opening of "class" must find the chat by its ID
        // and change only the title.
        return CommandList{Chat("class", "旧群名"), Message("Corvel", ""), Chat("other", "私聊"), Chat("class", "新群名")};
    });
    Engine.Start("R");
    Engine.Frame();
    const auto chat = Engine.Core->Get<ChatDataModel>().Data.At("class");
    EXPECT_EQ(chat->Name, "新群名");
    EXPECT_EQ(chat->Messages.size(), 1u) << "an empty text adds its message with no pause";
    EXPECT_EQ(Engine.PhoneChat.Chat, chat) << "the view shows the chat object of the store";
}

TEST_F(PhoneCommandsTest, ASavedGameAtTheCloseButtonLoadsWithThePhoneClosedAndTheChatRebuilt)
{
    Engine.Start("P");
    Engine.Frame();
    Engine.Frame(0.5);
    Engine.Frame(3.1);
    Engine.ClickFrame(0.01);
    Engine.Frame();
    // Saved while the story is halted with the phone still open, which is the state a load must
    // not bring back.
    const Archive atClose = Engine.Core->GetArchive();

    Engine.Log.Clear();
    Engine.Core->LoadFromArchive(&atClose);
    Engine.Frame();
    EXPECT_TRUE(Engine.Log.Contains("exec after")) << "the story goes on after the phone";
    // The session already held these two messages before the load, so a replay on top of the old
    // chat would give four.
    EXPECT_EQ(Engine.Core->Get<ChatDataModel>().Data.At("class")->Messages.size(), 2u)
        << "the replay rebuilds the chat once";
    // A state reset closes the phone panel too, so the count is only a lower bound.
    EXPECT_GE(Engine.Log.Count("Phone.ClosePanel"), 1);
}

}  // namespace
}  // namespace Oskelt
