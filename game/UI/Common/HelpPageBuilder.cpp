// The help page: genre tabs, the topic list, the page view with its buttons and dots.

#include "game/UI/Common/HelpButton.h"
#include "game/UI/Common/HelpPage.h"
#include "game/UI/Common/MenuPageBuilders.h"
#include "game/UI/Common/MenuPageFactory.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

using namespace Platform;
using UiFactory::Rgb;
using MenuPageFactory::c_Accent;
using MenuPageFactory::c_Ink;
using MenuPageFactory::c_SoftInk;

namespace {

// Serves as the page's row template: each call builds a complete new row under the given parent
// rather than copying an existing one. The panel object itself carries both the ButtonEx and the
// HelpButton, so the row's rectTransform is also the clickable area.
HelpButton* BuildHelpRow(Transform* parent)
{
    Image* back = UiFactory::Panel("HelpRow", parent, {0, 0}, {520, 70}, Rgb(255, 255, 255, 200));
    RectTransform* rect = back->GetRectTransform();
    // Both anchors sit at the parent's top centre, so a row's height is counted downwards from the
    // top of the list with negative y, as in the page's origin of {0, -40}. With anchors elsewhere
    // the rows would shift as the content's height changes.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* button = back->GetGameObject().AddComponent<ButtonEx>();
    button->SetTargetGraphic(back);
    // The bar hugs the left edge: centred at -252 and 12 wide, it starts at -258, just inside the
    // 520-wide row's edge at -260.
    Image* marker = UiFactory::Decoration("Selected", rect, {-252, 0}, {12, 70}, c_Accent);
    button->UsingSelectGraphics = true;
    button->GraphicSelected = marker;
    auto* row = back->GetGameObject().AddComponent<HelpButton>();
    row->rectTransform = rect;
    row->targetButton = button;
    row->titleText = UiFactory::Label("Title", rect, {10, 0}, {460, 60}, "", 36, c_Ink, HorizontalAlignment::Left);
    Image* fresh = UiFactory::Decoration("New", rect, {235, 0}, {16, 16}, Rgb(255, 120, 90));
    // A row starts without its mark; it stays hidden until other code switches the object on.
    fresh->GetGameObject().SetActive(false);
    row->newImage = fresh;
    return row;
}

// Starts at slope 2 / duration and ends flat, which makes a curve that is fast first and then
// settles. For duration 1 it is 2t - t * t, so half the time already gives 0.75 of the way. The
// duration must be above zero, as it is a divisor.
AnimationCurve SmoothCurve(float duration)
{
    return AnimationCurve({{0, 0, 0, 2.0f / duration}, {duration, 1, 0, 0}});
}

}  // namespace

// Builds all widgets first and adds the HelpPage component last. Its fields are filled after
// AddComponent, so the caller must hold a build scope, as BuildMenu does, for Awake to find them
// set.
MenuPageBase* BuildHelpPage(RectTransform* parent)
{
    RectTransform* rect = UiFactory::Stretch("HelpPage", parent);
    CanvasGroup* group = UiFactory::Group(*rect, 0);
    RectTransform* genres = UiFactory::Rect("Genres", rect, {-720, 580}, {0, 0});
    ButtonEx* manual = UiFactory::Button("Manual", genres, {-130, 0}, {240, 80}, Rgb(255, 255, 255, 210), "游戏说明", 40, c_Ink);
    ButtonEx* description =
        UiFactory::Button("Description", genres, {130, 0}, {240, 80}, Rgb(255, 255, 255, 210), "名词解释", 40, c_Ink);
    // The tabs are 260 apart, which is also the bar's width: one bar width to the right of -130 is
    // 130, the centre of the second tab.
    Image* bar = UiFactory::Decoration("GenreBar", genres, {-130, -48}, {260, 8}, c_Accent);

    RectTransform* content = nullptr;
    ScrollViewEx* list = UiFactory::VerticalScroll("List", rect, {-720, -60}, {560, 1000}, content);

    Image* view = UiFactory::Panel("HelpView", rect, {300, -20}, {1340, 1140}, Rgb(255, 255, 255, 215));
    RectTransform* viewRect = view->GetRectTransform();
    CanvasGroup* viewGroup = UiFactory::Group(*viewRect, 0);
    // The two headings cover the same area with their labels in the same spot, so showing both at
    // once would print one over the other.
    RectTransform* manualHeading = UiFactory::Rect("ManualHeading", viewRect, {0, 0}, {1340, 1140});
    UiFactory::Label("Text", manualHeading, {-440, 510}, {400, 60}, "游戏说明", 34, c_Accent, HorizontalAlignment::Left);
    RectTransform* descriptionHeading = UiFactory::Rect("DescriptionHeading", viewRect, {0, 0}, {1340, 1140});
    UiFactory::Label("Text", descriptionHeading, {-440, 510}, {400, 60}, "名词解释", 34, c_Accent, HorizontalAlignment::Left);
    Text* subtitle = UiFactory::Label("Subtitle", viewRect, {0, 440}, {1200, 80}, "", 54, c_Ink, HorizontalAlignment::Left);
    // The picture reaches from y = 355 down to -95. The dots, 18 high around -110, fit between it
    // and the text, whose box begins at -120. Changing one of these sizes means moving the others.
    Image* picture = UiFactory::Decoration("Picture", viewRect, {0, 130}, {800, 450}, Rgb(255, 255, 255));
    Text* body = UiFactory::Label("Description", viewRect, {0, -290}, {1200, 340}, "", 36, c_Ink, HorizontalAlignment::Left);
    body->SetWordWrap(true);
    body->SetLineSpacing(12);
    ButtonEx* last = UiFactory::Button("LastPage", viewRect, {-560, 130}, {90, 130}, Rgb(150, 140, 180), "<", 54);
    ButtonEx* next = UiFactory::Button("NextPage", viewRect, {560, 130}, {90, 130}, Rgb(150, 140, 180), ">", 54);
    Text* progress = UiFactory::Label("Progress", viewRect, {520, -520}, {240, 50}, "", 30, c_SoftInk, HorizontalAlignment::Right);
    RectTransform* dots = UiFactory::Rect("Dots", viewRect, {0, -110}, {400, 24});
    Image* dotTemplate = UiFactory::Panel("DotTemplate", dots, {0, 0}, {18, 18}, c_Accent);

    auto* page = rect->GetGameObject().AddComponent<HelpPage>();
    page->m_PageCanvasGroup = group;
    page->m_PageObject = &rect->GetGameObject();
    page->config = HelpConfig::Load();
    page->manualButton = manual;
    page->descriptionButton = description;
    page->genreSelectBar = bar;
    page->genreLength = 2;
    page->genreSwitchDuration = 0.35f;
    // The order here numbers the genres, and the number of entries has to agree with genreLength.
    page->genreTransforms = {manualHeading, descriptionHeading};
    page->listScrollView = list;
    page->listButtonTemplate = BuildHelpRow;
    page->listButtonPosOrigin = {0, -40};
    page->listButtonPosSpacing = 80;
    // Sixteen rows spaced 80 apart cover 1280 units, more than the 1000-high list can show at
    // once.
    page->listButtonMaxCount = 16;
    page->helpViewTransform = viewRect;
    page->helpViewGroup = viewGroup;
    page->subtitleTexts = {subtitle};
    page->descriptionTexts = {body};
    page->helpImages = {picture};
    // Repeats the position the panel was created with; change the two together.
    page->helpViewPos = {300, -20};
    page->helpViewOffsetX = 120;
    page->helpViewOffsetY = 80;
    page->helpViewPosDuration = 0.4f;
    page->helpViewFadeDuration = 0.3f;
    // Both curves run over times 0 to 1, apart from the real lengths of 0.4 and 0.3 seconds set
    // above, so a duration can change without a new curve.
    page->helpViewPosCurve = SmoothCurve(1);
    page->helpViewFadeCurve = SmoothCurve(1);
    page->pageLastButtons = {last};
    page->pageNextButtons = {next};
    page->progressText = progress;
    page->pageDotTransform = dots;
    page->pageDotTemplate = dotTemplate;
    page->pageDotColorSelected = c_Accent;
    page->pageDotColorUnselected = Rgb(200, 192, 226);
    page->pageDotSpacing = 36;
    return page;
}

}  // namespace Oskelt
