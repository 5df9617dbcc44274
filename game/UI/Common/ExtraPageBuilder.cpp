// The extra page: its tabs, the picture gallery and the empty sub-pages.

#include "game/UI/Common/ExtraPages.h"
#include "game/UI/Common/ExtraSubpageCG.h"
#include "game/UI/Common/MenuPageBuilders.h"
#include "game/UI/Common/MenuPageFactory.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/GridLayoutGroup.h"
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

// All sub-pages get the same rectangle and can replace each other in place. Its top edge is at -60
// + 600 = 540, just below the tabs, which end at 560.
template <class TPage>
TPage* Subpage(const std::string& name, RectTransform* parent)
{
    return MenuPageFactory::MakePage<TPage>(name, parent, {0, -60}, {2100, 1200});
}

// Makes a sub-page of the given type whose only content is a note that it is still in the making.
template <class TPage>
TPage* EmptySubpage(const std::string& name, RectTransform* parent)
{
    TPage* page = Subpage<TPage>(name, parent);
    UiFactory::Label("Note", &page->GetTransform(), {0, 0}, {1200, 80}, "这里的内容还在制作中，敬请期待。", 44,
                     c_SoftInk);
    return page;
}

// The frame takes the click and holds the ExtraCGButton; the thumbnail is only a child. The
// frame's size equals the grid's CellSize, and its position can stay at zero because the grid
// layout places it.
ExtraCGButton* BuildPictureButton(Transform* parent)
{
    Image* frame = UiFactory::Panel("Picture", parent, {0, 0}, {340, 250}, Rgb(255, 255, 255, 230));
    auto* button = frame->GetGameObject().AddComponent<ButtonEx>();
    button->SetTargetGraphic(frame);
    Image* picture = UiFactory::Decoration("Thumbnail", &frame->GetTransform(), {0, 0}, {320, 180}, Rgb(255, 255, 255));
    auto* cg = frame->GetGameObject().AddComponent<ExtraCGButton>();
    cg->rectTransform = frame->GetRectTransform();
    cg->targetButton = button;
    cg->targetImage = picture;
    return cg;
}

ExtraSubpageCG* BuildGallery(RectTransform* parent)
{
    auto* page = Subpage<ExtraSubpageCG>("Gallery", parent);
    Transform* p = &page->GetTransform();
    // The configs must be in place before the loop, which makes one button for each. Button k
    // stands for configs[k], and the page relies on that shared index when a character is chosen.
    page->configs = ExtraGallery::Load().characters;
    RectTransform* column = UiFactory::Rect("Characters", p, {-820, 0}, {360, 1200});
    for (size_t k = 0; k < page->configs.size(); ++k) {
        // Buttons go down from y = 420 in steps of 120, so the third is at 180, with 24 units
        // between them.
        ButtonEx* button = UiFactory::Button("Character", column, {20, 420.0f - 120.0f * static_cast<float>(k)}, {300, 96},
                                             Rgb(255, 255, 255, 210), page->configs[k].characterName, 40, c_Ink);
        page->characterButtons.emplace_back(button);
    }
    // The bar starts level with the first button and shares its parent, so the page can copy a
    // button's y straight to the bar.
    Image* bar = UiFactory::Decoration("SelectBar", column, {-145, 420}, {12, 96}, c_Accent);
    page->selectBar = bar;
    page->titleText = UiFactory::Label("Title", p, {200, 520}, {1500, 80}, "", 50, c_Ink, HorizontalAlignment::Left);
    RectTransform* content = nullptr;
    ScrollViewEx* grid = UiFactory::VerticalScroll("Grid", p, {200, -60}, {1500, 1000}, content);
    auto* layout = content->GetGameObject().AddComponent<GridLayoutGroup>();
    // Four cells of 340 and three gaps of 28 take 1444 of the 1500 units. The page's own code
    // counts on four columns and on a row step of 250 + 25 = 275, so change these values together
    // with ExtraSubpageCG.
    layout->CellSize = {340, 250};
    layout->Spacing = {28, 25};
    layout->Constraint = GridConstraint::FixedColumnCount;
    layout->ConstraintCount = 4;
    layout->ChildAlignment = GridAlignment::UpperCenter;
    layout->Padding.Top = 12;
    page->gridView = grid;
    page->cgButtonTemplate = BuildPictureButton;
    // Sixteen buttons, or four full rows, are made ahead when the page is initialised.
    page->cgButtonMaxCount = 16;
    return page;
}

}  // namespace

MenuPageBase* BuildExtraPage(RectTransform* parent)
{
    RectTransform* rect = UiFactory::Stretch("ExtraPage", parent);
    CanvasGroup* group = UiFactory::Group(*rect, 0);
    auto* page = rect->GetGameObject().AddComponent<ExtraPage>();
    page->m_PageCanvasGroup = group;
    page->m_PageObject = &rect->GetGameObject();
    const char* names[] = {"插画鉴赏", "音乐鉴赏", "语音鉴赏", "成就奖励"};
    // The tabs are 270 wide at x = -690, -390, -90 and 210, leaving gaps of 30.
    for (int k = 0; k < 4; ++k) {
        ButtonEx* tab =
            UiFactory::Button(names[k], rect, {-690.0f + 300.0f * k, 600}, {270, 80}, Rgb(255, 255, 255, 200), names[k], 38, c_Ink);
        page->extraButtons.emplace_back(tab);
    }
    // The order must match both the tabs above and ExtraSubpageIndex, since tab k opens sub-page
    // k. A braced list is evaluated left to right, so the sub-pages are also created in this
    // order.
    page->extraSubpages = {BuildGallery(rect), EmptySubpage<ExtraSubpageMusic>("Music", rect),
                           EmptySubpage<ExtraSubpageVoice>("Voice", rect), EmptySubpage<ExtraSubpageReward>("Reward", rect)};
    return page;
}

}  // namespace Oskelt
