#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"

#include <array>
#include <glm/vec2.hpp>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/UI/Common/UiFactory.h"
#include "game/UI/Scene/GameplayScene/Choice/ChoiceItemController.h"
#include "game/UI/Scene/GameplayScene/Choice/ChoiceUIManager.h"
#include "game/UI/Scene/GameplayScene/ClickToContinueImageController.h"
#include "game/UI/Scene/GameplayScene/DialogBoxController.h"
#include "game/UI/Scene/GameplayScene/EpisodeCoverManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExercisePanelBuilder.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelBuilder.h"
#include "game/UI/Scene/GameplayScene/Phone/PhonePanelBuilder.h"
#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "game/UI/Scene/GameplayScene/SundrelManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/EventTrigger.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

namespace {

using Platform::Color;
using Platform::HorizontalAlignment;
using Platform::VerticalAlignment;

// The story panels' palette (PanelWidgets), with this screen's own shades of it: a lighter
// dialog box, the accent violet of the name plate and the active toolbar buttons.
const Color c_PanelColor{0.07f, 0.06f, 0.15f, 0.86f};
const Color c_PlateColor{0x60 / 255.0f, 0x22 / 255.0f, 0xFF / 255.0f, 0.95f};
using PanelWidgets::c_SoftText;
using PanelWidgets::c_Text;
const Color c_ButtonColor{1.0f, 1.0f, 1.0f, 0.10f};
const Color c_CoverColor{0.05f, 0.04f, 0.10f, 1.0f};
const Color c_ChoiceColor{0.10f, 0.08f, 0.22f, 0.92f};

constexpr glm::vec2 c_Reference = UiFactory::c_ReferenceSize;

// The toolbar's glyphs, in toolbar order.
constexpr std::array<const char*, GameplayManager::ToolbarButtonCount> c_ToolbarGlyphs = {
    "快进", "自动", "快存", "快读", "上选", "下选", "记录", "存档", "帮助", "收藏", "成就", "流程", "截图", "设置", "标题"};

// The picture names under "UI/Gameplay/" of the toolbar's icons, in toolbar order.
constexpr std::array<const char*, GameplayManager::ToolbarButtonCount> c_ToolbarIcons = {
    "Skip",    "Autoplay", "QuickSave", "QuickLoad", "LastChoice", "NextChoice", "Backlog", "Archive",
    "Help",    "Voice",    "Reward",    "RoadMap",   "ScreenShot", "Settings",   "Exit"};

constexpr auto MakeRect = PanelWidgets::Rect;
constexpr auto MakeFullRect = PanelWidgets::FullRect;

// Shows the picture "UI/Gameplay/<picture>" on `image` when there is one, in its own colours at
// the image's opacity.
void ShowPicture(Platform::Image* image, const char* picture)
{
    if (auto sprite = ResourcesManager::GetSprite(std::string("UI/Gameplay/") + picture)) {
        image->SetSprite(std::move(sprite));
        image->SetColor({1, 1, 1, image->GetColor().A});
    }
}

// A flat panel, showing the picture "UI/Gameplay/<picture>" over its colour when there is one.
Platform::Image* MakeImage(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                           Color color, const char* picture = nullptr)
{
    Platform::Image* image = UiFactory::Panel(name, parent, position, size, color);
    if (picture != nullptr)
        ShowPicture(image, picture);
    return image;
}

ButtonEx* MakeToolbarButton(Platform::Transform* parent, int index, glm::vec2 position)
{
    Platform::Image* plate = MakeImage(std::string(c_ToolbarIcons[static_cast<std::size_t>(index)]) + "Button", parent,
                                       position, {96, 56}, c_ButtonColor);
    auto* button = plate->GetGameObject().AddComponent<ButtonEx>();
    // The icon takes the tint, so an active skip or auto-play shows in the accent colour.
    Platform::Graphic* icon = nullptr;
    if (auto sprite = ResourcesManager::GetSprite(std::string("UI/Gameplay/Toolbar/") + c_ToolbarIcons[static_cast<std::size_t>(index)])) {
        // The icon is the button's face: the plate stays only to take the clicks.
        plate->SetColor({1, 1, 1, 0});
        Platform::Image* picture = MakeImage("Icon", &plate->GetTransform(), {0, 0}, {52, 52}, c_Text);
        picture->SetSprite(std::move(sprite));
        picture->SetRaycastTarget(false);
        icon = picture;
    } else {
        icon = PanelWidgets::Text("Icon", &plate->GetTransform(), {0, 0}, {96, 56},
                                  c_ToolbarGlyphs[static_cast<std::size_t>(index)], 26, c_Text);
    }
    button->SetTargetGraphic(icon);
    return button;
}

ChoiceItemController* MakeChoiceItem(Platform::Transform* parent)
{
    Platform::Image* plate = MakeImage("ChoiceItem", parent, {0, 0}, {ChoiceItemController::c_Width, ChoiceItemController::c_Height},
                                       c_ChoiceColor, "ChoiceItem");
    auto* button = plate->GetGameObject().AddComponent<ButtonEx>();
    Platform::Text* text = PanelWidgets::Text("Text", &plate->GetTransform(), {0, 0}, {0, 0}, "", 34, c_Text);
    text->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    Platform::Image* check = MakeImage("Check", &plate->GetTransform(), {-36, 0}, {30, 30}, c_PlateColor, "Check");
    check->GetRectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
    check->SetAlpha(0);
    check->SetRaycastTarget(false);
    auto* item = plate->GetGameObject().AddComponent<ChoiceItemController>();
    item->SetSceneData(button, text, check);
    return item;
}

}  // namespace

DialogBoxController* BuildDialogBox(Platform::Transform* parent, const std::string& name)
{
    // The panel spans the bottom of the screen; its parts are placed from its centre.
    Platform::RectTransform* root = MakeRect(name, parent, {0, -455}, {2300, 400});
    Platform::Image* backGround = UiFactory::Backdrop("BackGround", root, c_PanelColor);
    ShowPicture(backGround, "DialogBox");

    Platform::RawImage* avatar = MakeRect("Avatar", root, {-975, -10}, {300, 300})->GetGameObject().AddComponent<Platform::RawImage>();
    avatar->SetRaycastTarget(false);
    avatar->SetEnabled(false);
    avatar->SetAlpha(0);

    Platform::Image* plate = MakeImage("NamePlate", root, {-640, 200}, {420, 76}, c_PlateColor, "NamePlate");
    plate->SetRaycastTarget(false);
    plate->SetAlpha(0);
    Platform::Text* nameText = PanelWidgets::Text("Name", &plate->GetTransform(), {0, 0}, {400, 76}, "", 42, c_Text);

    // The text's pivot is its top-left corner: the marker, anchored there, takes the text's own
    // coordinates, and an empty box puts it where the first character would stand.
    Platform::Text* content = PanelWidgets::Text("Content", root, {115 - 885, -5 + 125}, {1770, 250}, "", 46, c_Text,
                                                 HorizontalAlignment::Left, VerticalAlignment::Top);
    content->GetRectTransform()->SetPivot({0, 1});
    content->GetRectTransform()->SetAnchoredPosition({115 - 885, -5 + 125});
    content->SetWordWrap(true);
    content->SetLineSpacing(14);

    Platform::Image* marker = MakeImage("ClickToContinue", &content->GetTransform(), {0, 0}, {26, 26}, c_SoftText,
                                        "ClickToContinue");
    marker->SetRaycastTarget(false);
    marker->GetRectTransform()->SetAnchors({0, 1}, {0, 1});
    marker->GetRectTransform()->SetAnchoredPosition({0, 0});
    marker->GetRectTransform()->SetPivot({0, 0});
    marker->SetEnabled(false);
    auto* markerController = marker->GetGameObject().AddComponent<ClickToContinueImageController>();
    markerController->SetImage(marker);
    markerController->TransformCache = marker->GetRectTransform();
    markerController->ObjectCache = &marker->GetGameObject();

    Platform::RectTransform* progress = MakeRect("WaitProgress", root, {-975, -178}, {300, 30});
    auto* progressGroup = progress->GetGameObject().AddComponent<Platform::CanvasGroup>();
    progressGroup->SetAlpha(0);
    Platform::Text* progressText = PanelWidgets::Text("Label", progress, {-80, 10}, {140, 28}, "", 20, c_SoftText,
                                                      HorizontalAlignment::Left);
    Platform::Image* bar = MakeImage("Bar", progress, {-150, -8}, {0, 6}, c_PlateColor);
    bar->GetRectTransform()->SetPivot({0, 0.5f});
    bar->SetRaycastTarget(false);

    auto* box = root->GetGameObject().AddComponent<DialogBoxController>();
    box->NameText = nameText;
    box->NameBackGroundImage = plate;
    box->ContentText = content;
    box->OffsetX = 8;
    box->OffsetY = 6;
    DialogBoxController::SceneData data;
    data.BackGroundImage = backGround;
    data.ClickToContinueImage = markerController;
    data.RawImage = avatar;
    data.WaitProgressCanvasGroup = progressGroup;
    data.WaitProgressBar = bar->GetRectTransform();
    data.WaitProgressText = progressText;
    box->SetSceneData(std::move(data));
    return box;
}

void BuildGameplayScene()
{
    Platform::Transform* canvas = &UiFactory::RootCanvas("GameplayCanvas", 0)->GetTransform();

    // The stage: outputs under MainOutput (2400 × 1350 units fill the screen; the outputs stack
    // after its backdrop), and over them the area that takes clicks and the wheel.
    Platform::RectTransform* mainOutput = MakeRect("MainOutput", canvas, {0, 0}, c_Reference);
    MakeImage("Backdrop", mainOutput, {0, 0}, c_Reference, {0, 0, 0, 1})->SetRaycastTarget(false);
    Platform::Image* stageArea = MakeImage("StageArea", canvas, {0, 0}, {0, 0}, {0, 0, 0, 0});
    stageArea->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    auto* trigger = stageArea->GetGameObject().AddComponent<Platform::EventTrigger>();

    DialogBoxController* dialogBox = BuildDialogBox(canvas, "DialogBox");

    // The overlay covers the stage and the normal box; it lets clicks through to the stage area.
    Platform::RectTransform* sundrelRoot = MakeFullRect("Sundrel", canvas);
    UiFactory::Backdrop("Shade", sundrelRoot, {0.02f, 0.02f, 0.05f, 0.92f});
    // Unscaled: an overlay output shrinks itself to nine tenths, so the shade shows round its edge.
    Platform::RectTransform* sundrelOutput = MakeRect("SundrelOutput", sundrelRoot, {0, 0}, c_Reference);
    MakeRect("Backdrop", sundrelOutput, {0, 0}, c_Reference);
    DialogBoxController* sundrelBox = BuildDialogBox(sundrelRoot, "SundrelDialogBox");

    // The toolbar along the dialog box's lower edge, its hover text above its right end.
    Platform::RectTransform* toolbar = MakeRect("Toolbar", canvas, {0, -617}, {2300, 64});
    GameplayManager::SceneData hostData;
    for (int i = 0; i < GameplayManager::ToolbarButtonCount; ++i)
        hostData.Buttons[static_cast<std::size_t>(i)] =
            MakeToolbarButton(toolbar, i, {1150 - 20 - 48 - 104.0f * static_cast<float>(GameplayManager::ToolbarButtonCount - 1 - i), 0});
    Platform::Image* hoverBack = MakeImage("ButtonEffect", canvas, {830, -548}, {600, 50}, {0.02f, 0.02f, 0.06f, 0.8f},
                                           "ButtonEffect");
    hoverBack->SetRaycastTarget(false);
    hoverBack->SetEnabled(false);
    Platform::Text* hoverText =
        PanelWidgets::Text("Text", &hoverBack->GetTransform(), {0, 0}, {580, 50}, "", 28, c_SoftText);

    // The choice panel: the options stand around the upper middle of the stage.
    Platform::RectTransform* choicePanel = MakeFullRect("ChoicePanel", canvas);
    auto* choiceGroup = choicePanel->GetGameObject().AddComponent<Platform::CanvasGroup>();
    Platform::RectTransform* choiceParent = MakeRect("Choices", choicePanel, {0, 40}, {0, 0});
    choicePanel->GetGameObject().SetActive(false);

    // The episode cover over everything.
    Platform::RectTransform* coverRoot = MakeFullRect("EpisodeCover", canvas);
    auto* coverGroup = coverRoot->GetGameObject().AddComponent<Platform::CanvasGroup>();
    // Clicks on the cover reach the stage area below and end it.
    UiFactory::Backdrop("Backdrop", coverRoot, c_CoverColor);
    Platform::Image* coverPicture = UiFactory::Backdrop("BackGround", coverRoot, {1, 1, 1, 1});
    // A band across the middle keeps the titles readable over a bright picture.
    MakeImage("Frame", coverRoot, {0, 30}, {2400, 560}, {0.04f, 0.03f, 0.10f, 0.8f}, "CoverFrame")->SetRaycastTarget(false);
    Platform::Text* coverNumber = PanelWidgets::Text("Number", coverRoot, {0, 170}, {1600, 80}, "", 52, c_SoftText);
    Platform::Text* coverName = PanelWidgets::Text("Name", coverRoot, {0, 40}, {2000, 160}, "", 120, c_Text);
    Platform::Text* coverDescription =
        PanelWidgets::Text("Description", coverRoot, {0, -120}, {1800, 140}, "", 40, c_SoftText);
    coverDescription->SetWordWrap(true);
    Platform::Image* coverRule = MakeImage("Rule", coverRoot, {0, -40}, {640, 4}, c_PlateColor);
    coverRule->SetRaycastTarget(false);

    // The views and the host; the host wakes last, so the views it registers exist.
    // Kept inactive while its components get their scene data: they wake when it is activated.
    Platform::GameObject* managers = Platform::GameObject::Create("GameplayManagers");
    managers->SetActive(false);
    auto* choices = managers->AddComponent<ChoiceUIManager>();
    choices->SetSceneData(MakeChoiceItem, choiceParent, choiceGroup, &choicePanel->GetGameObject());
    auto* sundrel = managers->AddComponent<SundrelManager>();
    sundrel->SetObject(&sundrelRoot->GetGameObject());
    sundrelRoot->GetGameObject().SetActive(false);
    auto* cover = coverRoot->GetGameObject().AddComponent<EpisodeCoverManager>();
    EpisodeCoverManager::SceneData coverData;
    coverData.ObjectCache = &coverRoot->GetGameObject();
    coverData.CanvasGroup = coverGroup;
    coverData.BackGroundImage = coverPicture;
    coverData.EpisodeNameText = coverName;
    coverData.EpisodeNumberText = coverNumber;
    coverData.EpisodeDescriptionText = coverDescription;
    cover->SetSceneData(std::move(coverData));
    coverRoot->GetGameObject().SetActive(false);

    hostData.EventTrigger = trigger;
    hostData.EpisodeCover = cover;
    hostData.MainOutput = mainOutput;
    hostData.SundrelOutput = sundrelOutput;
    hostData.DialogBox = dialogBox;
    hostData.SundrelDialogBox = sundrelBox;
    hostData.ButtonEffectText = hoverText;
    hostData.ButtonEffectImage = hoverBack;
    hostData.DialogBoxObjects = {&dialogBox->GetGameObject(), &toolbar->GetGameObject()};
    // The story panels over everything: the phone, the quiz and its result, the backlog.
    BuildPhonePanel(canvas, managers);
    BuildExercisePanels(canvas, managers);
    BuildHistoryPanel(canvas, managers);
    auto* host = managers->AddComponent<GameplayManager>();
    host->SetSceneData(std::move(hostData));
    managers->SetActive(true);
}

}  // namespace Oskelt
