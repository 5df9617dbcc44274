// The phone in the gameplay scene: the bubble layout for other people's and the player's own
// messages, following the newest message or leaving the reader where they scrolled, a window
// that moves without moving what is in view, and the close button that acts once.

#include <gtest/gtest.h>

#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneMessageController.h"
#include "game/Utils/ButtonEx.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

using namespace GameplayTest;

namespace {

using Oskelt::ChatData;
using Oskelt::MessageData;
using Oskelt::PhoneChatController;
using Oskelt::PhoneMessageController;

std::shared_ptr<MessageData> Message(bool own, const std::string& name, const std::string& title, const std::string& text)
{
    auto message = std::make_shared<MessageData>();
    message->IsSendMyself = own;
    message->Name = name;
    message->Title = title;
    message->Content = text;
    return message;
}

std::shared_ptr<ChatData> Chat(int count)
{
    auto chat = std::make_shared<ChatData>();
    chat->ID = "class";
    chat->Name = "高二（3）班";
    for (int i = 0; i < count; ++i)
        chat->Messages.push_back(Message(i % 3 == 0, i % 3 == 0 ? "Nerith" : "Corvel", "", "第" + std::to_string(i) + "条：今天的作业是什么？"));
    return chat;
}

class PhonePanelTest : public GameplayFixture {
protected:
    void SetUp() override
    {
        AddScript("S", SayLine("Nerith", "手机响了。"));
        StartWith("S");
        Phone = Oskelt::PhoneManager::Instance();
        View = PhoneChatController::Instance();
        ASSERT_NE(Phone, nullptr);
        ASSERT_NE(View, nullptr);
        Phone->OpenPanel();
        Run(0.6);
    }
    PhoneMessageController* BubbleOf(const std::shared_ptr<MessageData>& message)
    {
        for (PhoneMessageController* bubble : View->Bubbles())
            if (bubble->GetGameObject().ActiveSelf() && bubble->CurrentData() == message)
                return bubble;
        return nullptr;
    }
    float X(const Platform::Ref<Platform::Text>& text) { return text->GetRectTransform()->AnchoredPosition().x; }

    Oskelt::PhoneManager* Phone = nullptr;
    PhoneChatController* View = nullptr;
};

TEST_F(PhonePanelTest, OwnMessagesAreMirroredAndOthersStandLeft)
{
    View->Init(std::make_shared<ChatData>());
    const auto other = Message(false, "Corvel", "班长", "早上好，今天别迟到。");
    const auto own = Message(true, "Nerith", "", "知道啦。");
    View->AddMessage(other);
    View->AddMessage(own);
    Run(0.6);
    EXPECT_GT(other->TextSize.x, 0);
    EXPECT_FLOAT_EQ(other->Height(), other->TextSize.y + 75);

    struct Case {
        std::shared_ptr<MessageData> Data;
        float Avatar, Text, Back, Scale;
        bool Badge;
    };
    const Case cases[] = {
        {other, -225, -175, -190, 1, true},
        {own, 225, 175 - own->TextSize.x, 190, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Data->Content.ValueOrEmpty());
        PhoneMessageController* bubble = BubbleOf(c.Data);
        ASSERT_NE(bubble, nullptr);
        const auto& parts = bubble->Parts();
        EXPECT_FLOAT_EQ(parts.AvatarImage->GetRectTransform()->AnchoredPosition().x, c.Avatar);
        EXPECT_FLOAT_EQ(X(parts.ContentText), c.Text);
        EXPECT_FLOAT_EQ(parts.ContentBackGroundRectTransform->AnchoredPosition().x, c.Back);
        EXPECT_FLOAT_EQ(parts.ContentBackGroundRectTransform->LocalScale().x, c.Scale);
        EXPECT_EQ(parts.ContentBackGroundRectTransform->SizeDelta(), c.Data->TextSize + glm::vec2(30, 20));
        EXPECT_EQ(parts.TitleBackGroundImage->IsEnabled(), c.Badge);
        EXPECT_FLOAT_EQ(bubble->TransformCache()->SizeDelta().y, c.Data->Height());
        EXPECT_FLOAT_EQ(bubble->TransformCache()->AnchoredPosition().x, 0) << "slid in";
        EXPECT_EQ(parts.NameText->GetText(), c.Data->Name.ValueOrEmpty());
    }
    const auto& otherParts = BubbleOf(other)->Parts();
    const float badge = otherParts.TitleBackGroundImage->GetRectTransform()->SizeDelta().x;
    EXPECT_FLOAT_EQ(otherParts.NameText->GetRectTransform()->SizeDelta().x, 360 - 2 * badge);
    EXPECT_FLOAT_EQ(BubbleOf(own)->Parts().NameText->GetRectTransform()->SizeDelta().x, 340) << "no badge";
    // The newer message stands below the older one.
    EXPECT_LT(BubbleOf(own)->TransformCache()->AnchoredPosition().y, BubbleOf(other)->TransformCache()->AnchoredPosition().y);
}

TEST_F(PhonePanelTest, ANewMessageSlidesInAndIsFollowedToTheBottom)
{
    View->Init(Chat(40));
    Run(0.2);
    EXPECT_NEAR(View->BottomToBottomHeight(), 0, 0.5f) << "a chat opens at its newest message";
    const auto fresh = Message(false, "Corvel", "", "新消息");
    View->AddMessage(fresh);
    Frame();
    PhoneMessageController* bubble = BubbleOf(fresh);
    ASSERT_NE(bubble, nullptr);
    EXPECT_LT(bubble->TransformCache()->AnchoredPosition().x, 0) << "sliding in from the left";
    Run(0.6);
    EXPECT_NEAR(bubble->TransformCache()->AnchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(View->BottomToBottomHeight(), 0, 0.5f);
    EXPECT_EQ(View->Window().EndTryRenderIndex, 40);
}

TEST_F(PhonePanelTest, AReaderWhoScrolledUpStaysWhereTheyAre)
{
    View->Init(Chat(40));
    Run(0.2);
    View->SetBottomToBottomHeight(300);
    View->UpdateMessageRender();
    const float before = View->TopToTopHeight();
    View->AddMessage(Message(false, "Corvel", "", "新消息"));
    Run(0.6);
    EXPECT_NEAR(View->TopToTopHeight(), before, 0.5f) << "the view does not move";
    EXPECT_EQ(View->CurrentData()->Messages.size(), 41u);
}

TEST_F(PhonePanelTest, MovingTheWindowKeepsTheMessagesInViewStill)
{
    View->Init(Chat(60));
    Run(0.2);
    const auto& messages = View->CurrentData()->Messages;
    // Scroll up far: the window grows at the top and sheds at the bottom.
    for (int step = 0; step < 12; ++step) {
        View->SetBottomToBottomHeight(View->BottomToBottomHeight() + 200);
        const int start = View->Window().StartTryRenderIndex;
        const float top = View->TopToTopHeight();
        const float firstHeightAbove = start > 0 ? messages[static_cast<std::size_t>(start - 1)]->Height() : 0;
        View->UpdateMessageRender();
        if (View->Window().StartTryRenderIndex < start) {
            float added = 0;
            for (int i = View->Window().StartTryRenderIndex; i < start; ++i)
                added += messages[static_cast<std::size_t>(i)]->Height();
            EXPECT_NEAR(View->TopToTopHeight(), top + added, 0.01f) << "content added above moves the view with it";
            EXPECT_GE(added, firstHeightAbove);
        }
    }
    EXPECT_LT(View->Window().EndTryRenderIndex, 59) << "the bottom was shed";
    EXPECT_GT(View->BottomToBottomHeight(), 500);
    EXPECT_LT(View->BottomToBottomHeight(), 1000 + 200);

    View->JumpToBottom();
    EXPECT_EQ(View->Window().EndTryRenderIndex, 59);
    EXPECT_NEAR(View->BottomToBottomHeight(), 0, 0.5f);
}

TEST_F(PhonePanelTest, AMessageBeforeAnyChatIsLoggedAndDropped)
{
    // A fresh view: reload the scene so no chat was ever opened.
    Load();
    Frame();
    PhoneChatController::Instance()->AddMessage(Message(false, "Corvel", "", "在吗？"));
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Error, "before any chat"));
}

TEST_F(PhonePanelTest, TheCloseButtonActsOnItsFirstPressOnly)
{
    int presses = 0;
    Phone->ShowCloseButton([&presses] { ++presses; });
    EXPECT_TRUE(Phone->CloseButton()->GetGameObject().ActiveSelf());
    Phone->OnCloseButton();
    Phone->OnCloseButton();
    EXPECT_EQ(presses, 1);
    Phone->ClosePanel();
    Run(0.6);
    EXPECT_FALSE(FindObject("GameplayCanvas/PhonePanel")->ActiveSelf());
    Phone->OpenPanel();
    EXPECT_FALSE(Phone->CloseButton()->GetGameObject().ActiveSelf()) << "opening hides the button again";
}

}  // namespace

#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "game/UI/Scene/GameplayScene/Phone/FriendListManager.h"
#include "game/UI/Scene/GameplayScene/Phone/FriendShowerController.h"

namespace {

TEST_F(PhonePanelTest, TheChatListStacksItsRowsAndARowOpensItsChat)
{
    using namespace Oskelt::PanelWidgets;
    Platform::RectTransform* content = Rect("FriendList", &FindObject("GameplayCanvas")->GetTransform(), {0, 0}, {400, 0});
    auto* list = content->GetGameObject().AddComponent<Oskelt::FriendListManager>();
    list->SetSceneData(
        [](Platform::Transform* parent) {
            auto* button = LabelButton<Oskelt::ButtonEx>("Friend", parent, {0, 0}, {400, 120}, "");
            auto* row = button->GetGameObject().AddComponent<Oskelt::FriendShowerController>();
            row->SetSceneData(static_cast<Platform::RectTransform*>(&button->GetTransform()),
                              button->GetGameObject().GetTransform().Children().front()->GetGameObject().GetComponent<Platform::Text>(),
                              button);
            return row;
        },
        content);
    auto second = Chat(2);
    second->ID = "corvel";
    list->Show({Chat(3), second});
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 240);
    const auto rows = list->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[1]->TransformCache()->AnchoredPosition().y, -120);
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Info, "Initializing FriendShowerController with chat data ID: corvel"));
    rows[1]->Open();
    EXPECT_EQ(View->CurrentData(), second);
}

}  // namespace
