// The phone's sample frame: the class chat before the morning quiz, the player's own messages on
// the right. Writes "phone-sample.png" in build/tests/.

#include "game/UI/Scene/GameplayScene/GameplaySampleSupport.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"

using namespace GameplayTest;

namespace {

TEST_F(GameplaySampleFixture, PhoneSample)
{
    ASSERT_NE(Start(SayLine("Nerith", "手机震了一下。")), nullptr);
    Oskelt::PhoneManager::Instance()->OpenPanel();
    auto chat = std::make_shared<Oskelt::ChatData>();
    chat->ID = "class";
    chat->Name = "高二（3）班";
    Oskelt::PhoneChatController* view = Oskelt::PhoneChatController::Instance();
    // The chat is still empty here. The lines are added one by one afterwards, so they pass
    // through the same path as messages arriving during play.
    view->Init(chat);
    struct Line {
        bool Own;
        const char* Name;
        const char* Title;
        const char* Text;
    };
    const Line lines[] = {
        {false, "Ishra", "班长", "提醒一下：今天早读后有文综小测，历史、地理、政治都考。"},
        {false, "Corvel", "", "啊？我以为是明天！"},
        {false, "Talmond", "", "第三单元的重点我整理好了，需要的私聊。"},
        {true, "Nerith", "", "……我一页书都没看。"},
        {false, "Corvel", "", "别慌，现在背还来得及！秦始皇做了哪些事？"},
        {true, "Nerith", "", "书同文，车同轨，统一度量衡。"},
    };
    for (const Line& line : lines) {
        // Each line needs its own object, since bubbles refer to their message by pointer. One
        // object filled again and again would make the bubbles share the last text.
        auto message = std::make_shared<Oskelt::MessageData>();
        message->IsSendMyself = line.Own;
        message->Name = line.Name;
        message->Title = line.Title;
        message->Content = line.Text;
        view->AddMessage(message);
    }
    // Long enough for the slide-ins and the follow scroll to end, so the picture shows the bubbles
    // at rest.
    Run(1.2);
    const auto shot = Shoot("phone-sample.png");
    // One point on the phone is enough for a coarse check: red above 180 of 255 tells a light
    // screen from a dark or missing one.
    const Platform::Color32 screen = At(*shot, {0, 300});
    EXPECT_GT(screen.R, 180) << "the phone's light screen";
    EXPECT_EQ(Log.Count(Platform::LogLevel::Error), 0);
}

}  // namespace
