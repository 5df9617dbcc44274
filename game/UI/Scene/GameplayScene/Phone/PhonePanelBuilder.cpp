/*
 * Builds the phone panel under the canvas and attaches its two controllers to the managers object.
 * The controllers sit outside the panel, so switching the panel off does not switch them off with
 * it. MakeBubble is not run here: it is handed over as the template from which the chat's pool
 * makes its bubbles. The positions and pivots set here are the ones PhoneMessageController and
 * PhoneChatController count on, so changes have to be made on both sides. The panel is left
 * inactive at the end, and PhoneManager::OpenPanel turns it on.
 */
#include "game/UI/Scene/GameplayScene/Phone/PhonePanelBuilder.h"

#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneMessageController.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

namespace {

using namespace PanelWidgets;
using Platform::HorizontalAlignment;
using Platform::VerticalAlignment;

const Platform::Color c_Screen{0.93f, 0.93f, 0.96f, 1};
const Platform::Color c_Body{0.10f, 0.09f, 0.14f, 1};
const Platform::Color c_OtherBubble{1, 1, 1, 1};
const Platform::Color c_OwnBubble{0.62f, 0.52f, 1, 1};
const Platform::Color c_BubbleText{0.12f, 0.11f, 0.16f, 1};
constexpr float c_Width = 500;
// Shared by the bubble's text and the measuring text: if the two differed, bubbles would be sized
// for text of another size.
constexpr float c_MeasureFontSize = 22;

// Puts a part at the bubble's top edge, `pivot` deciding which of its points stands at (x, y).
Platform::RectTransform* TopAnchored(Platform::RectTransform* rect, glm::vec2 pivot, glm::vec2 position)
{
    // Tied to the top edge, the parts keep their distance from it when Render changes the bubble's
    // height.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    return rect;
}

// The bubble comes back with its parts already set, so it can be rendered straight away. Sizes
// given as 0 here, and the height of 100, are placeholders that Render replaces.
PhoneMessageController* MakeBubble(Platform::Transform* parent)
{
    Platform::RectTransform* root = Rect("Message", parent, {0, 0}, {c_Width, 100});
    // The bottom edge is the reference point because UpdateMessageRender places a bubble by the
    // height of its bottom above the content's bottom edge.
    root->SetAnchors({0.5f, 0}, {0.5f, 0});
    root->SetPivot({0.5f, 0});
    auto* group = root->GetGameObject().AddComponent<Platform::CanvasGroup>();

    Platform::Image* avatar = Image("Avatar", root, {0, 0}, {56, 56}, {0.78f, 0.74f, 0.92f, 1});
    TopAnchored(avatar->GetRectTransform(), {0.5f, 1}, {PhoneMessageController::c_AvatarPosX, -10});
    // The pivot on the left edge makes mirroring work: a scale of -1 turns the background about
    // that edge, so it grows to the left from x 190 instead of to the right from -190. The title's
    // background relies on the same pivot.
    Platform::Image* back = Image("ContentBackGround", root, {0, 0}, {0, 0}, c_OtherBubble);
    TopAnchored(back->GetRectTransform(), {0, 1}, {PhoneMessageController::c_ContentBackGroundPosX, -30});
    Platform::Image* badge = Image("TitleBackGround", root, {0, 0}, {0, 17}, c_Accent);
    TopAnchored(badge->GetRectTransform(), {0, 1}, {PhoneMessageController::c_ContentBackGroundPosX, -6});
    Platform::Text* title = Text("Title", root, {0, 0}, {360, 17}, "", 14, c_Text, HorizontalAlignment::Left);
    TopAnchored(title->GetRectTransform(), {0.5f, 1}, {0, -6});
    // The width of 340 matches what Render sets for a message without a title.
    Platform::Text* name = Text("Name", root, {0, 0}, {340, 25}, "", 18, {0.35f, 0.33f, 0.42f, 1}, HorizontalAlignment::Left);
    TopAnchored(name->GetRectTransform(), {0.5f, 1}, {0, -2});
    Platform::Text* content = Text("Content", root, {0, 0}, {PhoneChatController::c_MessageMaxWidth, 400}, "", c_MeasureFontSize,
                                   c_BubbleText, HorizontalAlignment::Left, VerticalAlignment::Top);
    // The text has to wrap at the same 350 width it is measured at, or its lines would not match
    // the bubble's height. Its top at -40 lies 10 below the background's top at -30, half of the
    // 20 that Render adds to the height.
    content->SetWordWrap(true);
    TopAnchored(content->GetRectTransform(), {0, 1}, {PhoneMessageController::c_ContentPosX, -40});

    auto* bubble = root->GetGameObject().AddComponent<PhoneMessageController>();
    PhoneMessageController::SceneData data;
    data.TransformCache = root;
    data.MessageCanvasGroup = group;
    data.AvatarImage = avatar;
    data.ContentBackGroundRectTransform = back->GetRectTransform();
    data.NameText = name;
    data.ContentText = content;
    data.TitleText = title;
    data.TitleBackGroundImage = badge;
    bubble->SetSceneData(std::move(data));
    return bubble;
}

}  // namespace

void BuildPhonePanel(Platform::Transform* canvas, Platform::GameObject* managers)
{
    Platform::CanvasGroup* group = FadingRoot("PhonePanel", canvas);
    // The cast is unchecked, so the root made by FadingRoot must have a RectTransform.
    auto* panel = static_cast<Platform::RectTransform*>(&group->GetTransform());
    Shade(panel, {0.02f, 0.02f, 0.06f, 0.55f});  // the stage below takes no clicks while the phone is up

    Platform::Image* body = Image("Phone", panel, {0, 0}, {c_Width + 40, 1320}, c_Body);
    Platform::Transform* phone = &body->GetTransform();
    Image("Screen", phone, {0, 0}, {c_Width + 20, 1280}, c_Screen);
    Image("TitleBar", phone, {0, 600}, {c_Width + 20, 80}, {0.98f, 0.98f, 1, 1});
    Platform::Text* titleText = Text("GroupName", phone, {0, 600}, {c_Width - 40, 80}, "", 28, c_BubbleText);

    // The title bar is centred at 600 and 80 high, so it ends at 560. Taking half the view's
    // height from 560 gives the view's centre and keeps its top edge against the bar whatever that
    // height is.
    const ScrollList list = VerticalScrollList("ChatView", phone, {0, 560 - ChatRenderWindow::c_ScreenHeight / 2},
                                               {c_Width, ChatRenderWindow::c_ScreenHeight});
    ScrollViewEx* scroll = list.Scroll;
    scroll->ScrollSensitivity = 40;
    list.Content->SetSizeDelta({0, ChatRenderWindow::c_InitHeight});

    auto* bottom = LabelButton<Platform::Button>("BottomButton", phone, {c_Width / 2 - 60, -480}, {80, 60}, "↓", 30);
    // Hidden until PhoneChatController::Update sees the chat scrolling with more content below the
    // view.
    bottom->GetGameObject().SetActive(false);
    auto* close = LabelButton<ButtonEx>("CloseButton", phone, {0, -585}, {240, 70}, "关闭手机", 28);
    // Hidden until the story calls ShowCloseButton; OpenPanel hides it again for each new session.
    close->GetGameObject().SetActive(false);

    // Uses the same width and font size as the bubble's text, since GetTextSize takes its result
    // from this text.
    Platform::Text* measure = MeasureText(panel, PhoneChatController::c_MessageMaxWidth, c_MeasureFontSize);

    auto* phoneManager = managers->AddComponent<PhoneManager>();
    phoneManager->SetSceneData(&panel->GetGameObject(), group, close);
    auto* chat = managers->AddComponent<PhoneChatController>();
    PhoneChatController::SceneData data;
    data.GroupNameText = titleText;
    data.ScrollRect = scroll;
    data.Message = MakeBubble;
    data.BottomButton = bottom;
    data.TempText = measure;
    // The data must be complete here, because OnAwake builds the pool from the template and
    // subscribes to the scroll view and button it finds.
    chat->SetSceneData(std::move(data));
    panel->GetGameObject().SetActive(false);
}

}  // namespace Oskelt
