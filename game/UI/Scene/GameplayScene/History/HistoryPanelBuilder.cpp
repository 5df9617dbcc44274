/*
 * Builds the backlog panel: a blurred and shaded backdrop, a header, the scrolling list with its
 * action menu, and a hidden text for measuring. The parts go to a HistoryPanelManager on
 * `managers`, together with MakeRow as the function that creates rows. Sizes and anchors here have
 * to agree with HistoryLayout, which computes row and menu positions from the content's top edge,
 * and with HistoryItemController, which resizes the row's parts later.
 */
#include "game/UI/Scene/GameplayScene/History/HistoryPanelBuilder.h"

#include "game/UI/Scene/GameplayScene/History/HistoryItemController.h"
#include "game/UI/Scene/GameplayScene/History/HistoryLayout.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

namespace {

using namespace PanelWidgets;
using Platform::HorizontalAlignment;
using Platform::VerticalAlignment;

// Shared by the rows' text and the measuring text; with different sizes the measured heights would
// not fit the rows.
constexpr float c_FontSize = 40;
// The timeline runs down the rows' left side; names stand left of the text.
constexpr float c_TimelineX = -1000;
// The name box is 300 wide and right-aligned, so names end at -640, 40 units left of the text.
constexpr float c_NameX = -940;
constexpr float c_TextLeft = -600;

Platform::RectTransform* TopLeft(Platform::RectTransform* rect, glm::vec2 position)
{
    // x counts from the parent's middle and y from its top edge; the top-left pivot makes the
    // rectangle grow right and down when it is resized.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(position);
    return rect;
}

HistoryItemController* MakeRow(Platform::Transform* parent)
{
    // The height is only a start value, which SetData replaces. Anchor and pivot at the top make
    // the row's y its top edge, the coordinate VisibleRow::Top uses.
    Platform::RectTransform* root = Rect("HistoryItem", parent, {0, 0}, {HistoryItemController::c_Width, 120});
    root->SetAnchors({0.5f, 1}, {0.5f, 1});
    root->SetPivot({0.5f, 1});

    // Hangs from the row's top edge, so SetData can shorten it by its size alone.
    Platform::Image* lineUp = Image("LineUp", root, {c_TimelineX, 0}, {3, 45}, {1, 1, 1, 0.35f});
    lineUp->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    lineUp->GetRectTransform()->SetPivot({0.5f, 1});
    // Stretched over the row's height: a size of -75 means 75 less than the row, so a 120-unit row
    // gets a 45-unit line that ends at its bottom and meets the next row's upper line.
    Platform::Image* lineDown = Image("LineDown", root, {c_TimelineX, -75}, {3, -75}, {1, 1, 1, 0.35f});
    lineDown->GetRectTransform()->SetAnchors({0.5f, 0}, {0.5f, 1});
    lineDown->GetRectTransform()->SetPivot({0.5f, 1});
    // The dot and the replay button share one spot; SetData shows one of them at a time.
    Platform::Image* dot = Image("Dot", root, {c_TimelineX, -60}, {16, 16}, c_SoftText);
    dot->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* replay = LabelButton<ButtonEx>("ReplayVoiceButton", root, {c_TimelineX, -60}, {56, 56}, "▶", 26);
    static_cast<Platform::RectTransform*>(&replay->GetGameObject().GetTransform())->SetAnchors({0.5f, 1}, {0.5f, 1});

    Platform::Text* name = Text("Name", root, {0, 0}, {300, 60}, "", c_FontSize, c_Text, HorizontalAlignment::Right,
                                VerticalAlignment::Top);
    TopLeft(name->GetRectTransform(), {c_NameX, -40});

    // Invisible through its zero alpha, yet still a raycast target, so it takes the clicks. It
    // starts 15 units left of and above the text.
    Platform::Image* area = Image("ContentButton", root, {0, 0}, {HistoryLayout::MAX_WIDTH + 30, 90}, {1, 1, 1, 0.0f});
    area->SetRaycastTarget(true);
    TopLeft(area->GetRectTransform(), {c_TextLeft - 15, -25});
    auto* contentButton = area->GetGameObject().AddComponent<Platform::Button>();
    contentButton->SetTargetGraphic(area);
    Platform::Text* content = Text("Content", root, {0, 0}, {HistoryLayout::MAX_WIDTH, 60}, "", c_FontSize, c_Text,
                                   HorizontalAlignment::Left, VerticalAlignment::Top);
    // Wraps at MAX_WIDTH, the width the measuring text uses too, so both break lines alike.
    content->SetWordWrap(true);
    TopLeft(content->GetRectTransform(), {c_TextLeft, -40});

    auto* row = root->GetGameObject().AddComponent<HistoryItemController>();
    HistoryItemController::SceneData data;
    data.RectTransform = root;
    data.NameText = name;
    data.ContentText = content;
    data.ContentButton = contentButton;
    data.ReplayVoiceButton = replay;
    data.ContentButtonRectTransform = area->GetRectTransform();
    data.LineUp = lineUp;
    data.LineDown = lineDown;
    data.DotImage = dot;
    row->SetSceneData(std::move(data));
    return row;
}

}  // namespace

// Call this while `managers` is inactive, as BuildGameplayScene does, so that the manager has its
// scene data before it wakes.
void BuildHistoryPanel(Platform::Transform* canvas, Platform::GameObject* managers)
{
    Platform::CanvasGroup* group = FadingRoot("HistoryPanel", canvas);
    auto* panel = static_cast<Platform::RectTransform*>(&group->GetTransform());
    Platform::RawImage* blur = BlurBackdrop(panel);
    Shade(panel, {0.03f, 0.02f, 0.08f, 0.72f});

    Text("Title", panel, {-1000, 600}, {300, 80}, "历史记录", 52, c_Text, HorizontalAlignment::Left);
    Platform::Text* date = Text("Date", panel, {-640, 596}, {400, 60}, "", 32, c_SoftText, HorizontalAlignment::Left);
    auto* close = LabelButton<Platform::Button>("CloseButton", panel, {1060, 600}, {160, 70}, "返回", 34);

    // The centre is at -600 + 534 + 18 = -48, so the window runs from 486 down to -582, under the
    // header. Its height has to stay VIEW_HEIGHT, which VisibleRows assumes.
    const ScrollList list = VerticalScrollList("List", panel, {0, -600 + HistoryLayout::VIEW_HEIGHT / 2 + 18},
                                               {HistoryItemController::c_Width, HistoryLayout::VIEW_HEIGHT});
    ScrollViewEx* scroll = list.Scroll;
    scroll->MovementType = Platform::ScrollMovementType::Clamped;
    scroll->ScrollSensitivity = 60;
    Platform::RectTransform* content = list.Content;

    // A child of the content, so it scrolls with the rows. Its top-centre anchor and top-left
    // pivot fit the coordinates MenuPosition returns.
    Platform::Image* menu = Image("ButtonMenu", content, {0, 0}, {520, 56}, {0, 0, 0, 0});
    menu->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    menu->GetRectTransform()->SetPivot({0, 1});
    auto* replay = LabelButton<Platform::Button>("ReplayVoice", &menu->GetTransform(), {80, -28}, {160, 50}, "重听", 28);
    auto* jump = LabelButton<Platform::Button>("JumpTo", &menu->GetTransform(), {260, -28}, {160, 50}, "跳转", 28);
    auto* collect = LabelButton<Platform::Button>("Collect", &menu->GetTransform(), {440, -28}, {160, 50}, "收藏", 28);
    // Counted from the menu's left edge, the 160-wide buttons cover 0 to 160, 180 to 340 and 360
    // to 520, which fills the menu's width with gaps of 20.
    for (Platform::Button* button : {replay, jump, collect})
        static_cast<Platform::RectTransform*>(&button->GetGameObject().GetTransform())->SetAnchors({0, 1}, {0, 1});
    menu->GetGameObject().SetActive(false);

    Platform::Text* measure = MeasureText(panel, HistoryLayout::MAX_WIDTH, c_FontSize);

    auto* manager = managers->AddComponent<HistoryPanelManager>();
    HistoryPanelManager::SceneData data;
    data.ScrollRect = scroll;
    data.ContentRectTransform = content;
    data.CanvasGroup = group;
    data.Panel = &panel->GetGameObject();
    data.BackGroundBlurRawImage = blur;
    data.HistoryItem = MakeRow;
    data.TempText = measure;
    data.ClosePanelButton = close;
    data.CollectButton = collect;
    data.ReplayVoiceButton = replay;
    data.JumpToButton = jump;
    data.DateText = date;
    data.ButtonMenuRect = menu->GetRectTransform();
    manager->SetSceneData(std::move(data));
    // Only the panel is hidden; the manager sits on another object and is not switched off with
    // it.
    panel->GetGameObject().SetActive(false);
}

}  // namespace Oskelt
