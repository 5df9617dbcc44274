// The phone in the gameplay scene: the bubble layout for other people's and the player's own
// messages, following the newest message or leaving the reader where they scrolled, a window
// that moves without moving what is in view, and the close button that acts once.

#include <gtest/gtest.h>

#include <cmath>

#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneMessageController.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/RectTransformUtility.h"
#include "platform/UI/Text.h"

using namespace GameplayTest;

namespace {

using Oskelt::ChatData;
using Oskelt::MessageData;
using Oskelt::PhoneChatController;
using Oskelt::PhoneMessageController;

// TextSize is not set here. It gets its value only once the message has gone through the view, so
// tests read it after adding the message.
std::shared_ptr<MessageData> Message(bool own, const std::string& name, const std::string& title, const std::string& text)
{
    auto message = std::make_shared<MessageData>();
    message->IsSendMyself = own;
    message->Name = name;
    message->Title = title;
    message->Content = text;
    return message;
}

// Messages 0, 3, 6 and so on are the player's own, the rest are Corvel's. The number in each text
// tells them apart, but the chat ID is the same for each call, so a test with two chats must
// change one.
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
    // The script has to be added before StartWith can run it, and the two instances are looked up
    // once the scene is up. A failed ASSERT here keeps the test body from running with null
    // pointers. The final 0.6 s lets the panel finish opening, so tests start from a phone at
    // rest.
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
    // Compares pointers, not texts, so two messages with equal content stay distinct. Inactive
    // bubbles are passed over because they may still hold the data of a message they showed
    // before. Null means that no active bubble shows the message, for instance because it lies
    // outside the render window.
    PhoneMessageController* BubbleOf(const std::shared_ptr<MessageData>& message)
    {
        for (PhoneMessageController* bubble : View->Bubbles())
            if (bubble->GetGameObject().ActiveSelf() && bubble->CurrentData() == message)
                return bubble;
        return nullptr;
    }
    float X(const Platform::Ref<Platform::Text>& text) { return text->GetRectTransform()->AnchoredPosition().x; }
    Platform::GameObject* ChatView() { return FindObject("GameplayCanvas/PhonePanel/Phone/ChatView"); }
    Oskelt::ScrollViewEx* Scroll() { return ChatView()->GetComponent<Oskelt::ScrollViewEx>(); }
    Platform::GameObject* BottomButton() { return FindObject("GameplayCanvas/PhonePanel/Phone/BottomButton"); }
    /// The lower and upper screen y of a rectangle, in layout units from the screen centre.
    static glm::vec2 Span(const Platform::RectTransform& rect)
    {
        const glm::mat4 toScreen = Platform::RectTransformUtility::LocalToScreen(rect);
        const Platform::UiRect box = rect.Rect();
        const float bottom = (toScreen * glm::vec4(box.Min(), 0, 1)).y;
        const float top = (toScreen * glm::vec4(box.Max(), 0, 1)).y;
        // Subtracting half the screen height puts the result in the same coordinates as Pointer,
        // so the two can be compared directly. x is the lower edge and y the upper one.
        return glm::vec2(bottom, top) - c_Screen.y * 0.5f;
    }
    glm::vec2 SpanOf(const std::shared_ptr<MessageData>& message)
    {
        PhoneMessageController* bubble = BubbleOf(message);
        // NaN fails every comparison, so a position check on a message without a bubble fails
        // instead of passing by chance.
        return bubble ? Span(*bubble->TransformCache()) : glm::vec2(NAN);
    }
    /// Where the pointer is, in layout units from the screen centre.
    glm::vec2 Pointer;
    // The move gets a frame of its own before the button goes down, so the press lands at the new
    // position and is not taken for a drag from the old one.
    void PressAt(glm::vec2 position)
    {
        MoveTo(position);
        Keys.QueueMouseButton(0, true);
        Frame();
    }
    void MoveTo(glm::vec2 position)
    {
        // Remembered so that tests can move in steps relative to the last position. The queued
        // value is shifted by half the screen, as input counts from the corner and the tests from
        // the centre.
        Pointer = position;
        Keys.QueuePointer(glm::vec2(c_Screen) * 0.5f + position);
        Frame();
    }
    void Release()
    {
        Keys.QueueMouseButton(0, false);
        Frame();
    }

    // Both point into the scene loaded by SetUp. A test that loads the scene again has to ask for
    // the instances again.
    Oskelt::PhoneManager* Phone = nullptr;
    PhoneChatController* View = nullptr;
};

TEST_F(PhonePanelTest, OwnMessagesAreMirroredAndOthersStandLeft)
{
    // Starting from an empty chat makes both messages arrive through AddMessage, with their
    // slide-in.
    View->Init(std::make_shared<ChatData>());
    const auto other = Message(false, "Corvel", "班长", "早上好，今天别迟到。");
    const auto own = Message(true, "Nerith", "", "知道啦。");
    View->AddMessage(other);
    View->AddMessage(own);
    Run(0.6);
    EXPECT_GT(other->TextSize.x, 0);
    // The fixed 75 is the room a bubble needs besides its text: a text 40 high gives a message 115
    // high.
    EXPECT_FLOAT_EQ(other->Height(), other->TextSize.y + 75);

    struct Case {
        std::shared_ptr<MessageData> Data;
        float Avatar, Text, Back, Scale;
        bool Badge;
    };
    // Built after the messages were shown, because the own text's x depends on its measured width.
    // A text 120 wide stands at 175 − 120 = 55 and so ends at 175, the mirror image of the others'
    // start at −175. Scale −1 flips the background to face the other way.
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
        // The background is 30 wider and 20 higher than the text: 100 by 40 gives 130 by 60.
        EXPECT_EQ(parts.ContentBackGroundRectTransform->SizeDelta(), c.Data->TextSize + glm::vec2(30, 20));
        EXPECT_EQ(parts.TitleBackGroundImage->IsEnabled(), c.Badge);
        EXPECT_FLOAT_EQ(bubble->TransformCache()->SizeDelta().y, c.Data->Height());
        EXPECT_FLOAT_EQ(bubble->TransformCache()->AnchoredPosition().x, 0) << "slid in";
        EXPECT_EQ(parts.NameText->GetText(), c.Data->Name.ValueOrEmpty());
    }
    const auto& otherParts = BubbleOf(other)->Parts();
    const float badge = otherParts.TitleBackGroundImage->GetRectTransform()->SizeDelta().x;
    // With a badge the name gives up twice the badge's width: a badge 60 wide leaves 360 − 120 =
    // 240. Without one the width is a fixed 340.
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
    // A single frame is enough to create the bubble and still catches it on its way in. After a
    // longer run the slide would be over and the check on x below would fail.
    Frame();
    PhoneMessageController* bubble = BubbleOf(fresh);
    ASSERT_NE(bubble, nullptr);
    EXPECT_LT(bubble->TransformCache()->AnchoredPosition().x, 0) << "sliding in from the left";
    Run(0.6);
    EXPECT_NEAR(bubble->TransformCache()->AnchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(View->BottomToBottomHeight(), 0, 0.5f);
    // The old messages are 0 to 39, so the new one has index 40 and the window must now end there.
    EXPECT_EQ(View->Window().EndTryRenderIndex, 40);
}

TEST_F(PhonePanelTest, AReaderWhoScrolledUpStaysWhereTheyAre)
{
    View->Init(Chat(40));
    Run(0.2);
    View->SetBottomToBottomHeight(300);
    // Lets the window settle for the new scroll position first. Otherwise messages taken in above
    // would shift the distance recorded next, and the comparison would blame the new message for
    // it.
    View->UpdateMessageRender();
    const float before = View->TopToTopHeight();
    View->AddMessage(Message(false, "Corvel", "", "新消息"));
    Run(0.6);
    // Measured from the top, because a message joining at the bottom changes the distance to the
    // bottom even when the view stands still.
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
        // Reads the distance anew on each step, since shedding messages at the bottom shortens it
        // between steps.
        View->SetBottomToBottomHeight(View->BottomToBottomHeight() + 200);
        // The start index and the top distance must be taken before the update, which changes both
        // when the window grows.
        const int start = View->Window().StartTryRenderIndex;
        const float top = View->TopToTopHeight();
        const float firstHeightAbove = start > 0 ? messages[static_cast<std::size_t>(start - 1)]->Height() : 0;
        View->UpdateMessageRender();
        if (View->Window().StartTryRenderIndex < start) {
            // Adds up the messages the window took in. If the start moves from 40 to 38, these are
            // 38 and 39, and the distance to the top must grow by exactly their heights.
            float added = 0;
            for (int i = View->Window().StartTryRenderIndex; i < start; ++i)
                added += messages[static_cast<std::size_t>(i)]->Height();
            EXPECT_NEAR(View->TopToTopHeight(), top + added, 0.01f) << "content added above moves the view with it";
            EXPECT_GE(added, firstHeightAbove);
        }
    }
    EXPECT_LT(View->Window().EndTryRenderIndex, 59) << "the bottom was shed";
    // Shedding leaves between 500 and 1000 of content below the view. The upper bound allows one
    // more scroll step of 200.
    EXPECT_GT(View->BottomToBottomHeight(), 500);
    EXPECT_LT(View->BottomToBottomHeight(), 1000 + 200);

    View->JumpToBottom();
    // The window had moved away from the newest message, so the jump has to bring its end back to
    // index 59 as well as scroll.
    EXPECT_EQ(View->Window().EndTryRenderIndex, 59);
    EXPECT_NEAR(View->BottomToBottomHeight(), 0, 0.5f);
}

TEST_F(PhonePanelTest, AShortChatSitsAtTheViewsBottomNewestLowestAndNeverScrolls)
{
    View->Init(std::make_shared<ChatData>());
    // Only the lower edge, view.x, is used below: it is the line on which the newest message has
    // to stand.
    const glm::vec2 view = Span(*static_cast<Platform::RectTransform*>(&ChatView()->GetTransform()));
    std::vector<std::shared_ptr<MessageData>> added;
    for (const char* text : {"今天早读后有文综小测。", "啊？我以为是明天！", "现在背还来得及。"}) {
        // The size is read before the push, so it is 1 for the second text only, which makes that
        // one the player's own.
        added.push_back(Message(added.size() == 1, "Corvel", "", text));
        View->AddMessage(added.back());
        // Twenty frames of 1/30 s cover about 0.67 s, the whole slide-in. Checking on each frame
        // also catches a jump that would be gone by the end.
        for (int frame = 0; frame < 20; ++frame) {
            Frame(1.0 / 30);
            EXPECT_NEAR(SpanOf(added.back()).x, view.x, 0.5f) << "the newest message stands on the view's bottom edge";
            EXPECT_FLOAT_EQ(Scroll()->Content()->AnchoredPosition().y, 0) << "the content never moves";
        }
        // Bottom edge of the older message against top edge of the next, so neither a gap nor an
        // overlap passes.
        for (std::size_t i = 1; i < added.size(); ++i)
            EXPECT_NEAR(SpanOf(added[i - 1]).x, SpanOf(added[i]).y, 0.5f) << "each message stands on the next one";
    }
    EXPECT_FALSE(BottomButton()->ActiveSelf());

    // A long message outgrows the view: the older ones rise to its top at once and the follow
    // scroll brings the rest in, the content never hanging below the view's top edge.
    std::string outline = "复习提纲：";
    for (int unit = 1; unit <= 28; ++unit)
        outline += "\n第" + std::to_string(unit) + "单元";
    added.push_back(Message(false, "Ishra", "班长", outline));
    View->AddMessage(added.back());
    // Both asserts check the setup, not the behaviour: the chat must now be taller than the view,
    // and the three older messages must take up more than 200 of it. Otherwise the loop below
    // would prove nothing.
    ASSERT_GT(View->Window().UsingHeight, PhoneChatController::c_ScreenHeight);
    ASSERT_GT(View->Window().UsingHeight - added.back()->Height(), 200) << "the chat was well short of the view";
    for (int frame = 0; frame < 20; ++frame) {
        Frame(1.0 / 30);
        // A negative distance would mean that the content starts below the view's top edge and
        // leaves an empty strip there.
        EXPECT_GE(View->TopToTopHeight(), -0.5f) << "frame " << frame;
        EXPECT_FALSE(BottomButton()->ActiveSelf()) << "frame " << frame;
    }
    EXPECT_NEAR(View->BottomToBottomHeight(), 0, 0.5f);
    EXPECT_NEAR(SpanOf(added.back()).x, view.x, 0.5f);
}

TEST_F(PhonePanelTest, ADragInProgressKeepsTheMessageUnderTheFingerWhileTheWindowGrows)
{
    View->Init(Chat(60));
    Run(0.2);
    // A reference into the message list, valid because this test adds no messages. Seven newer
    // messages lie below number 52.
    const auto& target = View->CurrentData()->Messages[52];
    ASSERT_FALSE(std::isnan(SpanOf(target).x)) << "in view at the start";
    const int startBefore = View->Window().StartTryRenderIndex;
    PressAt({0, 300});
    MoveTo({0, 280});  // past the drag threshold: the drag begins
    // Taken after the drag has begun, because the movement spent on passing the threshold need not
    // move the content.
    const float offset = SpanOf(target).x - Pointer.y;
    // Pull the older messages into view: the window takes in messages above and moves the content.
    for (int step = 0; step < 15; ++step) {
        MoveTo({0, Pointer.y - 40});
        // The offset has to hold on the very frames where messages are inserted above. If the drag
        // kept its old starting point there, the content would leap by the height of what was
        // added.
        EXPECT_NEAR(SpanOf(target).x - Pointer.y, offset, 0.5f) << "step " << step;
    }
    EXPECT_LT(View->Window().StartTryRenderIndex, startBefore) << "the window grew above during the drag";
    Release();
}

TEST_F(PhonePanelTest, TheBottomButtonShowsWhileScrollingBackDownAndJumpsToTheNewest)
{
    View->Init(Chat(60));
    Run(0.2);
    EXPECT_FALSE(BottomButton()->ActiveSelf()) << "at the bottom";
    // Up into the older messages: the button stays hidden while the view moves away.
    PressAt({0, 0});
    // Pulls the content down by 10 × 50 = 500. The way back below is 8 × 30 = 240, so about 260
    // remains to the bottom, well over the 100 checked later.
    for (int step = 0; step < 10; ++step)
        MoveTo({0, Pointer.y - 50});
    EXPECT_FALSE(BottomButton()->ActiveSelf());
    // Heading back down, still short of the bottom: it shows, and stays when the view stops.
    for (int step = 0; step < 8; ++step)
        MoveTo({0, Pointer.y + 30});
    EXPECT_TRUE(BottomButton()->ActiveSelf());
    Release();
    // Removes the speed left over from the drag, so that the view does not glide on to the bottom
    // during the wait.
    Scroll()->StopMovement();
    Run(0.2);
    EXPECT_TRUE(BottomButton()->ActiveSelf());
    EXPECT_GT(View->BottomToBottomHeight(), 100);

    // A real click through the input system, so the button's wiring is tested together with the
    // jump.
    ClickOn(*static_cast<Platform::RectTransform*>(&BottomButton()->GetTransform()));
    EXPECT_NEAR(View->BottomToBottomHeight(), 0, 0.5f);
    EXPECT_EQ(View->Window().EndTryRenderIndex, 59);
    const glm::vec2 view = Span(*static_cast<Platform::RectTransform*>(&ChatView()->GetTransform()));
    EXPECT_NEAR(SpanOf(View->CurrentData()->Messages.back()).x, view.x, 0.5f) << "the newest message at the bottom";
}

TEST_F(PhonePanelTest, AMessageBeforeAnyChatIsLoggedAndDropped)
{
    // A fresh view: reload the scene so no chat was ever opened.
    Load();
    Frame();
    // Asks for the instance again, as View belongs to the scene that was just replaced.
    PhoneChatController::Instance()->AddMessage(Message(false, "Corvel", "", "在吗？"));
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Error, "before any chat"));
}

TEST_F(PhonePanelTest, TheCloseButtonActsOnItsFirstPressOnly)
{
    int presses = 0;
    Phone->ShowCloseButton([&presses] { ++presses; });
    EXPECT_TRUE(Phone->CloseButton()->GetGameObject().ActiveSelf());
    // Calls the handler directly, twice in a row without a frame between, so the second call
    // cannot be stopped by the button merely having vanished from the screen.
    Phone->OnCloseButton();
    Phone->OnCloseButton();
    EXPECT_EQ(presses, 1);
    Phone->ClosePanel();
    // Closing takes time: the panel object is expected to be inactive only after the wait.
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
    // The list gets a function that builds one row under a given parent, so the test can supply
    // plain rows. The row's text is the button's first child, so the button must come with its
    // label already made.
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
    // Chat() gives the same ID each time. A different one lets the log check below tell that the
    // second row got the second chat.
    auto second = Chat(2);
    second->ID = "corvel";
    list->Show({Chat(3), second});
    // Two rows of 120 make 240, though the content began with height 0. The second row therefore
    // starts at −120.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 240);
    const auto rows = list->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[1]->TransformCache()->AnchoredPosition().y, -120);
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Info, "Initializing FriendShowerController with chat data ID: corvel"));
    rows[1]->Open();
    // Compares pointers: the view has to show the very chat object given to the list, not a copy
    // with equal content.
    EXPECT_EQ(View->CurrentData(), second);
}

}  // namespace
