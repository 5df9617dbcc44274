/*
 * Creates the widgets of the quiz, its help box and its result panel in code, and collects the
 * ones the controllers need in their SceneData. Each controller is added to an object and given
 * its data right away, and each root is then switched off until its controller opens it. The help
 * box is built inside the quiz panel, the result panel beside it, and both are finished before the
 * quiz controller that refers to them. The order of the answer labels ties buttons, pictures and
 * answer indices together.
 */
#include "game/UI/Scene/GameplayScene/Exercise/ExercisePanelBuilder.h"

#include <array>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/UI/Scene/GameplayScene/DialogBoxController.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseHelpController.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResultController.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResultTexts.h"
#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"
#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "game/Utils/ButtonEx.h"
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

// The position is the answer index used by the quiz data: "C" is 2. The label also ends the
// button's object name and the picture's resource name, so changing one here changes which picture
// is loaded.
constexpr std::array<const char*, 4> c_AnswerLabels = {"A", "B", "C", "D"};
const Platform::Color c_Paper{0.98f, 0.96f, 0.90f, 1};
// Shared by the question picture and its shadow, so the two move and resize together.
constexpr glm::vec2 c_QuestionPos{-330, 130};
constexpr glm::vec2 c_QuestionSize{1400, 800};

// The dot template of both panels. The controllers set position and colour on every redraw, so the
// grey given here is only a start value.
Platform::Image* MakeDot(Platform::Transform* parent)
{
    Platform::Image* dot = Image("Dot", parent, {0, 0}, {20, 20}, ExerciseManager::c_UnansweredColor);
    // The pivot is the middle of the left edge, so a dot's position is where it begins: 20 wide
    // and 30 apart in the quiz panel, two dots leave a gap of 10.
    dot->GetRectTransform()->SetPivot({0, 0.5f});
    return dot;
}

ExerciseHelpController* BuildHelp(Platform::Transform* parent)
{
    Platform::RectTransform* root = FullRect("ExerciseHelp", parent);
    DialogBoxController* box = BuildDialogBox(root, "ExerciseDialogBox");
    // The box itself is shown once and stays so; opening and closing the help is done by switching
    // the root around it.
    box->Show();
    // The whole box is the next button.
    Platform::Image* area = Image("NextButton", &box->GetTransform(), {0, 0}, {0, 0}, {0, 0, 0, 0});
    // Anchored to the parent's corners with size 0, the area takes on the box's size and follows
    // it.
    area->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    // The area is fully transparent and there only to catch presses, so it must be a raycast
    // target.
    area->SetRaycastTarget(true);
    auto* next = area->GetGameObject().AddComponent<Platform::Button>();
    next->SetTargetGraphic(area);
    auto* help = root->GetGameObject().AddComponent<ExerciseHelpController>();
    help->SetSceneData(&root->GetGameObject(), next, box);
    // This is the object the controller was given as its root: StartPlay switches it on, and
    // NextLine switches it off after the last line.
    root->GetGameObject().SetActive(false);
    return help;
}

// Builds the result card with its number and message texts left empty, since ShowResult fills them
// each time. The fixed labels are set here once and never touched by the controller.
ExerciseResultController* BuildResult(Platform::Transform* canvas)
{
    Platform::CanvasGroup* group = FadingRoot("ExerciseResult", canvas);
    // A UI object's transform is a RectTransform, which is what makes this cast valid.
    auto* root = static_cast<Platform::RectTransform*>(&group->GetTransform());
    Platform::RawImage* blur = BlurBackdrop(root);
    Shade(root, {0.03f, 0.02f, 0.08f, 0.6f});

    Platform::Transform* card = &Image("Card", root, {0, 0}, {1300, 1000}, c_Panel)->GetTransform();
    Text("Title", card, {0, 420}, {1000, 80}, "答题结果", 56, c_Text);
    Text("ResultLabel", card, {-300, 300}, {400, 50}, "答对题数", 30, c_SoftText);
    Platform::Text* result = Text("Result", card, {-300, 190}, {500, 160}, "", 120, c_Text);
    Text("ScoreLabel", card, {300, 300}, {500, 50}, "知识积分", 30, c_SoftText);
    Platform::Text* scoreOld = Text("ScoreOld", card, {170, 190}, {220, 100}, "", 64, c_SoftText);
    Text("Arrow", card, {300, 190}, {80, 100}, "→", 56, c_SoftText);
    Platform::Text* scoreNew = Text("ScoreNew", card, {440, 190}, {240, 100}, "", 80, c_Text);
    // A size of 0 is enough: the rect is only the origin from which the dots run to the right.
    Platform::RectTransform* dots = Rect("Dots", card, {-300, 70}, {0, 0});
    Platform::Text* summary = Text("Summary", card, {0, -80}, {1100, 160}, "", 40, c_Text);
    summary->SetWordWrap(true);
    Platform::Text* tips = Text("Tips", card, {0, -260}, {1100, 140}, "", 30, c_SoftText);
    tips->SetWordWrap(true);
    auto* close = LabelButton<Platform::Button>("CloseButton", card, {0, -420}, {300, 80}, "继续", 38);

    auto* controller = root->GetGameObject().AddComponent<ExerciseResultController>();
    ExerciseResultController::SceneData data;
    data.CanvasGroup = group;
    data.ObjectCache = &root->GetGameObject();
    data.BlurImage = blur;
    data.CloseButton = close;
    data.ResultText = result;
    data.ScoreOldText = scoreOld;
    data.ScoreNewText = scoreNew;
    data.TipsText = tips;
    data.SummaryText = summary;
    data.DotRoot = dots;
    data.Dot = MakeDot;
    // The controller picks one entry at random from each of these sets when it needs a text, so
    // they can grow or shrink without a change there.
    data.Tips = ExerciseResultTexts::Tips();
    data.AllRightSummary = ExerciseResultTexts::AllRight();
    data.AllNoDoSummary = ExerciseResultTexts::AllNoDo();
    data.NoDoSummary = ExerciseResultTexts::NoDo();
    data.AllWrongSummary = ExerciseResultTexts::AllWrong();
    data.OthersSummary = ExerciseResultTexts::Others();
    controller->SetSceneData(std::move(data));
    // Switched off only after the data is set. ShowResult switches it on, and being enabled is
    // what starts the capture for the backdrop.
    root->GetGameObject().SetActive(false);
    return controller;
}

}  // namespace

// Builds the quiz panel from back to front, then the help and result panels, and at the end the
// controller that drives them.
void BuildExercisePanels(Platform::Transform* canvas, Platform::GameObject* managers)
{
    Platform::CanvasGroup* group = FadingRoot("ExercisePanel", canvas);
    auto* root = static_cast<Platform::RectTransform*>(&group->GetTransform());
    Shade(root, {0.10f, 0.11f, 0.16f, 0.97f});

    ExerciseManager::SceneData data;
    data.ObjectCache = &root->GetGameObject();
    data.CanvasGroup = group;
    // The shadow is the question's rectangle moved 16 to the right and 16 down, centred at (-314,
    // 114). It is a sibling and not a child, so RefreshUI can switch it per question.
    data.ShadowImage = Image("Shadow", root, c_QuestionPos + glm::vec2(16, -16), c_QuestionSize, {0, 0, 0, 0.45f});
    Platform::Image* question = Image("Question", root, c_QuestionPos, c_QuestionSize, c_Paper);
    data.QuestionImage = question;
    // The markers stand on the question picture, from its centre.
    data.ChoiceLineImage = Image("ChoiceLine", &question->GetTransform(), {0, 0}, {560, 8}, c_Accent);
    Platform::Image* mark = Image("Answer", &question->GetTransform(), {0, 0}, {90, 90}, {0.85f, 0.15f, 0.2f, 0.9f});
    data.AnswerImage = mark;
    // One entry is added per label even if a picture isn't found, so the later ones keep their
    // index; ShowMarkers tests the entry before using it.
    for (const char* label : c_AnswerLabels)
        data.AnswerSprites.push_back(ResourcesManager::GetSprite(std::string("UI/Exercise/Answer") + label));

    Text("Heading", root, {-330, 585}, {1400, 70}, "随堂小测", 44, c_Text, HorizontalAlignment::Left);
    data.ProgressText = Text("Progress", root, {860, 585}, {300, 70}, "", 40, c_SoftText, HorizontalAlignment::Right);
    Platform::RectTransform* dotRoot = Rect("ProgressDots", root, {60, 585}, {0, 0});
    data.ProgressDotRoot = dotRoot;
    data.Dot = MakeDot;

    Text("AnswerHeading", root, {810, 420}, {400, 60}, "选择答案", 34, c_SoftText);
    for (std::size_t i = 0; i < c_AnswerLabels.size(); ++i) {
        // The rows are 150 apart: A at y = 300, B at 150, C at 0 and D at -150. With a height of
        // 120, that leaves 30 between buttons.
        auto* button = LabelButton<ButtonEx>(std::string("Choice") + c_AnswerLabels[i], &root->GetTransform(),
                                             {810, 300 - 150.0f * static_cast<float>(i)}, {300, 120}, c_AnswerLabels[i], 56);
        // The chosen answer's button is underlined in the accent colour.
        Platform::Image* selected = Image("Selected", &button->GetTransform(), {0, -52}, {300, 16}, c_Accent);
        button->UsingSelectGraphics = true;
        button->GraphicSelected = selected;
        // Starts off, as no answer is chosen yet; from then on RefreshUI sets the selection
        // through the button.
        selected->GetGameObject().SetActive(false);
        // Must be added in label order, because the quiz controller passes the position in this
        // list to ChooseAnswer.
        data.ChoiceButtons.push_back(button);
    }
    data.PrevButton = LabelButton<Platform::Button>("PrevButton", root, {-870, -380}, {240, 80}, "上一题", 34);
    data.NextButton = LabelButton<Platform::Button>("NextButton", root, {210, -380}, {240, 80}, "下一题", 34);
    data.HelpButton = LabelButton<Platform::Button>("HelpButton", root, {-330, -380}, {240, 80}, "求助", 34);
    data.SubmitButton = LabelButton<Platform::Button>("SubmitButton", root, {810, -380}, {300, 90}, "交卷", 40);

    // Under the quiz root, so the help is hidden whenever the quiz panel is.
    data.HelpController = BuildHelp(root);
    // Under the canvas and not the quiz root: the quiz panel fades out just as the result opens
    // and would take a child with it.
    data.ResultController = BuildResult(canvas);

    // The controller sits outside the panel, so it stays active while the panel is off and can be
    // asked to start a quiz.
    auto* manager = managers->AddComponent<ExerciseManager>();
    // Has to happen before the controller wakes, as its OnAwake wires the buttons found in this
    // data.
    manager->SetSceneData(std::move(data));
    root->GetGameObject().SetActive(false);
}

}  // namespace Oskelt
