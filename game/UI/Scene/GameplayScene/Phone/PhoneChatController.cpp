/*
 * Draws the open chat from a sliding range of messages and keeps the scroll position steady as
 * that range changes. Scroll events, followed messages and jumps lead to UpdateMessageRender,
 * which updates m_Window, resizes and shifts the content, then takes pooled bubbles for the
 * messages in view. Positions are expressed as content hidden above or below the view; both depend
 * on m_Window, so the window must be updated before the content is sized or placed. OnAwake makes
 * the pool, so the scene data has to be set before it.
 */
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"

#include <algorithm>

#include "game/UI/Scene/GameplayScene/Phone/PhoneMessageController.h"
#include "game/Utils/ScrollViewEx.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Button.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

PhoneChatController::PhoneChatController() : ScrollCompleteToken(IntCompleteToken::GetToken()) {}

PhoneChatController::~PhoneChatController() = default;

void PhoneChatController::OnAwake()
{
    const Platform::Ref<PhoneChatController> self(this);
    // The provider is shared by all messages and outlives this object's scope, hence the guarded
    // reference here and the reset in OnDestroy.
    MessageData::TextSizeProvider() = [self](const MessageData& message) {
        return self ? self->GetTextSize(message.Content.ValueOrEmpty()) : glm::vec2(0, 0);
    };
    if (m_Data.BottomButton)
        m_Data.BottomButton->OnClick.Subscribe([self] {
            if (self)
                self->JumpToBottom();
        });
    // Without a scroll view there is no pool, and UpdateMessageRender then returns before it draws
    // anything.
    if (ScrollViewEx* scroll = m_Data.ScrollRect.Get()) {
        m_MessagePool = std::make_unique<Ostrel<PhoneMessageController>>(m_Data.Message, scroll->Content());
        // A hand on the chat stops the follow scroll.
        scroll->OnInput.Subscribe([self] {
            if (self)
                Platform::Tweens::Kill(self->ScrollCompleteToken);
        });
        scroll->OnValueChanged.Subscribe([self](glm::vec2) {
            if (self)
                self->UpdateMessageRender();
        });
    }
}

void PhoneChatController::OnEnable()
{
    if (m_MessagePool)
        m_MessagePool->OnUpdate();
}

void PhoneChatController::OnDestroy()
{
    Platform::Tweens::Kill(ScrollCompleteToken);
    MessageData::TextSizeProvider() = nullptr;
}

glm::vec2 PhoneChatController::GetTextSize(const std::string& text)
{
    if (!m_Data.TempText)
        return {0, 0};
    const glm::vec2 size = m_Data.TempText->GetPreferredValues(text, c_MessageMaxWidth);
    return {std::min(size.x, c_MessageMaxWidth), size.y};
}

Platform::RectTransform* PhoneChatController::Content() const
{
    return m_Data.ScrollRect ? m_Data.ScrollRect->Content() : nullptr;
}

int PhoneChatController::MessageCount() const
{
    return m_CurrentData ? static_cast<int>(m_CurrentData->Messages.size()) : 0;
}

// There is no check here: a chat must be open and `index` must lie in 0..MessageCount() - 1.
float PhoneChatController::HeightOf(int index) const
{
    return m_CurrentData->Messages[static_cast<std::size_t>(index)]->Height();
}

// The part of the view a short chat leaves empty: messages 300 units short of the view give 300,
// and a chat that fills it gives 0.
float PhoneChatController::RoomAbove() const { return std::max(0.0f, c_ScreenHeight - m_Window.UsingHeight); }

float PhoneChatController::TopToTopHeight() const
{
    // With 300 units of room above, a content y of 0 reads as -300; SetTopToTopHeight adds the
    // same room back, so the two stay inverse.
    Platform::RectTransform* content = Content();
    return content != nullptr ? content->AnchoredPosition().y - RoomAbove() : 0;
}

void PhoneChatController::SetTopToTopHeight(float value)
{
    if (Platform::RectTransform* content = Content())
        content->SetAnchoredPosition({0, value + RoomAbove()});
}

float PhoneChatController::BottomToBottomHeight() const { return m_Window.BottomToBottom(TopToTopHeight()); }

void PhoneChatController::SetBottomToBottomHeight(float value) { SetTopToTopHeight(m_Window.TopToTopFor(value)); }

void PhoneChatController::ApplyContentSize()
{
    // The sum is the larger of the view's height and the messages' height, so the content is never
    // smaller than the view.
    if (Platform::RectTransform* content = Content())
        content->SetSizeDelta({0, m_Window.UsingHeight + RoomAbove()});
}

void PhoneChatController::StartWindowAt(int index)
{
    if (index < 0 || index >= MessageCount())
        return;
    // The order matters: the size and the bottom position are both worked out from the window set
    // up here.
    m_Window.InitRenderStage(index, [this](int i) { return HeightOf(i); });
    ApplyContentSize();
    SetBottomToBottomHeight(0);
}

void PhoneChatController::Init(std::shared_ptr<ChatData> data)
{
    m_CurrentData = std::move(data);
    if (m_Data.GroupNameText)
        m_Data.GroupNameText->SetText(m_CurrentData ? m_CurrentData->Name.ValueOrEmpty() : "");
    // A follow scroll left from the previous chat would go on moving the new one.
    Platform::Tweens::Kill(ScrollCompleteToken);
    // An empty or null chat gives index -1, which StartWindowAt ignores; the window is then
    // started by the first AddMessage.
    StartWindowAt(MessageCount() - 1);
    UpdateMessageRender();
}

void PhoneChatController::UpdateMessageRender()
{
    // Moving the content below raises the scroll view's change event, which lands here again.
    if (m_Updating || MessageCount() == 0 || !m_MessagePool) {
        if (m_MessagePool && MessageCount() == 0)
            m_MessagePool->OnUpdate();
        return;
    }
    m_Updating = true;
    Platform::RectTransform* content = Content();
    // This and wasShort are read before the window updates, because both depend on the old
    // UsingHeight.
    const float topToTop = TopToTopHeight();
    const bool wasShort = m_Window.UsingHeight <= c_ScreenHeight;
    const ChatRenderWindow::Change change =
        m_Window.Update(topToTop, MessageCount(), [this](int i) { return HeightOf(i); });
    if (content != nullptr) {
        const float before = content->AnchoredPosition().y;
        ApplyContentSize();
        // The messages in view stay where they are. A short chat rests at the view's bottom
        // instead: a new message there pushes the older ones up, and once the chat outgrows the
        // view its top starts at the view's top, so the view never springs back from past an end.
        if (!wasShort)
            SetTopToTopHeight(topToTop + change.Dt);
        else if (m_Window.UsingHeight > c_ScreenHeight)
            SetTopToTopHeight(std::max(topToTop + change.Dt, 0.0f));
        // A drag in progress goes on from where the content now is.
        const float moved = content->AnchoredPosition().y - before;
        if (moved != 0 && m_Data.ScrollRect)
            m_Data.ScrollRect->AddPosY(moved);
    }

    // Heights are counted up from the content's bottom edge, newest message first. With 100 units
    // below the view and messages 80 and 60 high, the first spans 0 to 80 and is skipped, the
    // second spans 80 to 140 and is drawn.
    const float below = BottomToBottomHeight();
    float bottom = 0;
    for (int i = m_Window.EndTryRenderIndex; i >= m_Window.StartTryRenderIndex; --i) {
        const float top = bottom + HeightOf(i);
        if (top > below && bottom < below + c_ScreenHeight) {
            // Only y is set here: x belongs to the bubble's slide-in, which ApplyFade drives.
            PhoneMessageController* bubble = m_MessagePool->GetObject();
            if (Platform::RectTransform* rect = bubble->TransformCache())
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, bottom});
            bubble->Render(m_CurrentData->Messages[static_cast<std::size_t>(i)]);
        }
        bottom = top;
    }
    m_MessagePool->OnUpdate();
    m_Updating = false;
}

void PhoneChatController::AddMessage(std::shared_ptr<MessageData> data)
{
    if (!m_CurrentData || !data) {
        // The script's data: a message with no chat open is dropped, not a crash.
        Platform::Log::Error("PhoneChatController: a message arrived before any chat was opened; it is dropped");
        return;
    }
    // The fade is kept in the message, not in a bubble, so it carries on when the message leaves
    // the view or is drawn by another pooled bubble.
    data->FadeInValue = 0;
    m_CurrentData->Messages.push_back(data);
    // Init starts no window for an empty chat, so the first message has to do it before any
    // distance is measured.
    if (MessageCount() == 1)
        StartWindowAt(0);
    // The tween does not keep the message alive: if it goes away mid-fade, the getter reports the
    // end value 1 and the setter does nothing.
    const std::weak_ptr<MessageData> weak = data;
    Platform::Tweens::To([weak] { auto m = weak.lock(); return m ? m->FadeInValue : 1.0f; },
                         [weak](float value) {
                             if (auto m = weak.lock())
                                 m->FadeInValue = value;
                         },
                         1, c_AnimationTime)
        .SetTarget(*this);
    // A killed follow scroll counts as following, because halfway through it the view may be more
    // than 10 units from the bottom. Otherwise the distance decides, and it is measured before the
    // new message enters the window.
    const bool following = Platform::Tweens::Kill(ScrollCompleteToken) > 0 || BottomToBottomHeight() < c_FollowDistance;
    if (!following)
        return;
    UpdateMessageRender();
    // A chat that still fits already rests at the view's bottom, so only a taller one needs the
    // scroll. It runs from the current distance down to 0.
    if (m_Window.UsingHeight > c_ScreenHeight) {
        const Platform::Ref<PhoneChatController> self(this);
        Platform::Tweens::To([self] { return self ? self->BottomToBottomHeight() : 0.0f; },
                             [self](float value) {
                                 if (self)
                                     self->SetBottomToBottomHeight(value);
                             },
                             0, c_AnimationTime)
            .SetId(ScrollCompleteToken)
            .SetTarget(*this);
    }
}

void PhoneChatController::JumpToIndex(int index)
{
    // This comes before the range check, so even a jump to an index that does not exist stops a
    // follow scroll.
    Platform::Tweens::Kill(ScrollCompleteToken);
    if (index < 0 || index >= MessageCount())
        return;
    // JumpPosition works from the fresh window and the scroll position set here, so this must come
    // first.
    StartWindowAt(index);
    SetTopToTopHeight(m_Window.JumpPosition(index, MessageCount(), TopToTopHeight(), [this](int i) { return HeightOf(i); }));
    UpdateMessageRender();
}

void PhoneChatController::JumpToBottom() { JumpToIndex(MessageCount() - 1); }

void PhoneChatController::Update()
{
    Platform::Button* button = m_Data.BottomButton.Get();
    if (button == nullptr || !m_Data.ScrollRect)
        return;
    // A view at rest leaves the button as it was; only movement shows or hides it. A remainder of
    // 0.3 units below the view does not bring it up.
    const float velocity = m_Data.ScrollRect->Velocity().y;
    if (velocity < 0)
        button->GetGameObject().SetActive(false);
    else if (BottomToBottomHeight() > c_BottomSlack && velocity > 0)
        button->GetGameObject().SetActive(true);
}

std::vector<PhoneMessageController*> PhoneChatController::Bubbles() const
{
    return m_MessagePool ? m_MessagePool->Items() : std::vector<PhoneMessageController*>{};
}

}  // namespace Oskelt
