#pragma once
// The phone's chat window: the title and a virtual list of bubbles over a scroll view. The content
// holds only a window of whole messages near the view (ChatRenderWindow) and draws only the bubbles
// that overlap the view; moving the window keeps the messages in view still, a drag in progress
// included. A new message is followed to the bottom while the reader stays there.
//
// The messages stand on the content's bottom edge. While they are fewer than fill the view, the
// content is still the view's height, the room left over lies above them, and they sit at the
// view's bottom, newest lowest.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/UI/Scene/GameplayScene/Phone/ChatRenderWindow.h"
#include "game/Utils/ComponentSingleton.h"
#include "game/VNCore/Architecture/__Abstractions__/IPhoneManager.h"
#include "platform/Core/Object.h"

namespace Platform {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform

namespace Oskelt {

class PhoneMessageController;
class ScrollViewEx;

class PhoneChatController : public ComponentSingleton<PhoneChatController>, public IPhoneChatController {
public:
    /// Height of the chat's visible window.
    static constexpr float c_ScreenHeight = ChatRenderWindow::c_ScreenHeight;
    /// Width message texts are measured in.
    static constexpr float c_MessageMaxWidth = 350;
    /// Time of a new message's fade and of the follow scroll.
    static constexpr float c_AnimationTime = 0.5f;
    /// Within this of the bottom, the view follows a new message.
    static constexpr float c_FollowDistance = 10;
    /// Content below the view smaller than this is rounding, not more to read (the bottom button).
    static constexpr float c_BottomSlack = 0.5f;

    /// Makes one bubble under the given parent.
    using MessageTemplate = std::function<PhoneMessageController*(Platform::Transform* parent)>;

    /// What the scene gives the chat view.
    struct SceneData {
        Platform::Ref<Platform::Text> GroupNameText;
        Platform::Ref<ScrollViewEx> ScrollRect;
        MessageTemplate Message;
        Platform::Ref<Platform::Button> BottomButton;
        Platform::Ref<Platform::Text> TempText;
    };

    PhoneChatController();
    ~PhoneChatController() override;

    /// Hands the view its parts; call before it wakes.
    void SetSceneData(SceneData data) { m_Data = std::move(data); }

    void Init(std::shared_ptr<ChatData> data) override;
    void AddMessage(std::shared_ptr<MessageData> data) override;
    /// The size `text` takes in the measuring text at 350 wide: (min(width, 350), height).
    glm::vec2 GetTextSize(const std::string& text);
    /// Starts the window at message `index` and scrolls so that it stands as high as later
    /// messages allow.
    void JumpToIndex(int index);
    /// Jumps to the newest message.
    void JumpToBottom();
    /// Moves the window for the current scroll position and draws the bubbles in view.
    void UpdateMessageRender();

    /// Id of the follow-scroll tween.
    const int ScrollCompleteToken;
    /// The window of messages the content holds.
    const ChatRenderWindow& Window() const { return m_Window; }
    /// The chat shown (null before the first Init).
    const std::shared_ptr<ChatData>& CurrentData() const { return m_CurrentData; }
    /// Content above the view (below 0 while a short chat leaves room above its messages).
    float TopToTopHeight() const;
    /// Leaves `value` of content above the view.
    void SetTopToTopHeight(float value);
    /// Content below the view.
    float BottomToBottomHeight() const;
    /// Leaves `value` below the view.
    void SetBottomToBottomHeight(float value);
    /// Every bubble made so far (tests).
    std::vector<PhoneMessageController*> Bubbles() const;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    float HeightOf(int index) const;
    float RoomAbove() const;
    void ApplyContentSize();
    Platform::RectTransform* Content() const;
    void StartWindowAt(int index);
    int MessageCount() const;

    SceneData m_Data;
    std::unique_ptr<Ostrel<PhoneMessageController>> m_MessagePool;
    std::shared_ptr<ChatData> m_CurrentData;
    ChatRenderWindow m_Window;
    bool m_Updating = false;
};

}  // namespace Oskelt
