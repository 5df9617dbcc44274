// The save/load page and the template of its rows.

#include "game/UI/Common/ArchiveItem.h"
#include "game/UI/Common/ArchivePage.h"
#include "game/UI/Common/MenuBuilder.h"
#include "game/UI/Common/MenuPageBuilders.h"
#include "game/UI/Common/MenuPageFactory.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefabs.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/InputField.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

using namespace Platform;
using UiFactory::Rgb;
using MenuPageFactory::c_Accent;
using MenuPageFactory::c_Ink;
using MenuPageFactory::c_SoftInk;

namespace {

// Every part hangs under the one rect, and the ArchiveItem component gets pointers to them, so a
// row can be filled without looking up children by name. The texts that vary by archive start
// empty; only the title carries its wording from here.
GameObject* BuildArchiveItem(Transform* parent)
{
    RectTransform* rect = UiFactory::Rect("ArchiveItem", parent, {0, 0}, {1040, 277});
    // Both anchors sit at the parent's top centre, so a row's position counts from the top edge
    // and does not shift when the parent's height changes.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* back = rect->GetGameObject().AddComponent<Image>();
    back->SetColor(Rgb(255, 255, 255, 215));
    auto* button = rect->GetGameObject().AddComponent<ButtonEx>();
    button->SetTargetGraphic(back);
    auto* item = rect->GetGameObject().AddComponent<ArchiveItem>();
    item->TransformCache = rect;
    item->m_Button = button;

    // The picture is 400 wide around x = -300, so it spans -500 to -100 and leaves 20 units to the
    // left edge of the 1040 wide row. The "Null" picture has the same position and size, so either
    // can fill the space.
    RectTransform* shotRect = UiFactory::Rect("Screenshot", rect, {-300, 0}, {400, 225});
    auto* shot = shotRect->GetGameObject().AddComponent<RawImage>();
    // The pictures take no raycasts, which leaves clicks to the row's own Image, the target
    // graphic of its button.
    shot->SetRaycastTarget(false);
    item->m_ScreenshotImage = shot;
    RectTransform* nullRect = UiFactory::Rect("Null", rect, {-300, 0}, {400, 225});
    auto* empty = nullRect->GetGameObject().AddComponent<RawImage>();
    empty->SetColor(Rgb(222, 218, 234));
    empty->SetRaycastTarget(false);
    item->m_NullImage = empty;

    // Index and Title share the line at y = 90. Index is left-aligned from x = -90 and Title
    // right-aligned up to x = 400, so a long index text would run into the title.
    item->m_IndexText = UiFactory::Label("Index", rect, {170, 90}, {520, 60}, "", 44, c_Accent, HorizontalAlignment::Left);
    item->m_TitleText = UiFactory::Label("Title", rect, {330, 90}, {140, 60}, "存档", 34, c_SoftInk, HorizontalAlignment::Right);
    item->m_ArchiveNameText = UiFactory::Label("Name", rect, {170, 30}, {520, 60}, "", 40, c_Ink, HorizontalAlignment::Left);
    item->m_ContentText = UiFactory::Label("Content", rect, {170, -35}, {520, 60}, "", 32, c_SoftInk, HorizontalAlignment::Left);
    item->m_TagText = UiFactory::Label("Tags", rect, {170, -95}, {520, 50}, "", 30, c_Accent, HorizontalAlignment::Left);
    return &rect->GetGameObject();
}

}  // namespace

// Registers the function itself under the path constant that ArchivePage declares, so the row
// layout stays in this one place and the page needs only the path.
void RegisterArchiveItemTemplate()
{
    Prefabs::Register(ArchivePage::c_ItemTemplatePath, BuildArchiveItem);
}

// Builds the widgets first, then adds the ArchivePage component and hands it the pointers. The
// fields are set only after AddComponent has returned, so the component cannot count on them while
// it is being added.
MenuPageBase* BuildArchivePage(RectTransform* parent)
{
    RectTransform* rect = UiFactory::Stretch("ArchivePage", parent);
    auto* group = UiFactory::Group(*rect, 0);

    // VerticalScroll fills this in with the scrolled area; the action bar below needs it as
    // parent, so the list has to be made first.
    RectTransform* content = nullptr;
    UiFactory::VerticalScroll("List", rect, {-480, 0}, {1080, ArchivePage::m_ViewHeight}, content);

    // The bar lives inside the scrolled content and so moves with the rows. Its buttons are 330
    // wide at -350, 0 and 350, which leaves gaps of 20 and spans -515 to 515 within the 1040.
    RectTransform* actions = UiFactory::Rect("Actions", content, {0, 0}, {1040, 50});
    actions->SetAnchors({0.5f, 1}, {0.5f, 1});
    ButtonEx* save = UiFactory::Button("Save", actions, {-350, 0}, {330, 50}, c_Accent, "保存", 34);
    ButtonEx* load = UiFactory::Button("Load", actions, {0, 0}, {330, 50}, c_Accent, "读取", 34);
    ButtonEx* remove = UiFactory::Button("Delete", actions, {350, 0}, {330, 50}, Rgb(200, 70, 90), "删除", 34);
    // Hidden at the start; the page receives this rect as m_ButtonRectTransform.
    actions->GetGameObject().SetActive(false);

    Image* details = UiFactory::Panel("Details", rect, {560, 0}, {900, 1290}, Rgb(255, 255, 255, 200));
    // Positions below are relative to the centre of the 900 by 1290 panel, so y may run from -645
    // to 645.
    Transform* d = &details->GetTransform();
    Text* number = UiFactory::Label("Number", d, {0, 590}, {820, 70}, "", 48, c_Accent, HorizontalAlignment::Left);
    RectTransform* shotRect = UiFactory::Rect("Screenshot", d, {0, 320}, {800, 450});
    auto* shot = shotRect->GetGameObject().AddComponent<RawImage>();
    shot->SetTexture(NoThumbnailTexture());
    InputField* name = UiFactory::Field("Name", d, {0, 40}, {800, 80}, 40, "存档名称");
    Text* time = UiFactory::Label("SaveTime", d, {0, -40}, {800, 50}, "", 32, c_SoftInk, HorizontalAlignment::Left);
    Text* line = UiFactory::Label("Content", d, {0, -120}, {800, 100}, "", 34, c_Ink, HorizontalAlignment::Left);
    line->SetWordWrap(true);
    Text* tagsTitle = UiFactory::Label("TagsTitle", d, {0, -220}, {800, 50}, "", 36, c_Accent, HorizontalAlignment::Left);
    // Title and count use the same rectangle, one aligned left and the other right, to read as a
    // single line.
    Text* tagsCount = UiFactory::Label("TagsCount", d, {0, -220}, {800, 50}, "", 36, c_SoftInk, HorizontalAlignment::Right);

    auto* page = rect->GetGameObject().AddComponent<ArchivePage>();
    // Eight tag fields, three to a row, are made once and hidden. Their order in m_TagInputFields
    // is the order on screen: k = 7 gives column 7 % 3 = 1 and row 7 / 3 = 2, so x = 0 and y =
    // -460.
    for (int k = 0; k < 8; ++k) {
        const float x = -280.0f + 280.0f * static_cast<float>(k % 3);
        const float y = -300.0f - 80.0f * static_cast<float>(k / 3);
        InputField* tag = UiFactory::Field("Tag" + std::to_string(k), d, {x, y}, {200, 64}, 30, "");
        tag->CharacterLimit = 32;
        tag->GetGameObject().SetActive(false);
        page->m_TagInputFields.emplace_back(tag);
    }
    // The last tag row ends at y = -492 and these buttons begin at -530, so a fourth row of tags
    // would overlap them.
    ButtonEx* addTag = UiFactory::Button("AddTag", d, {-150, -570}, {260, 80}, c_Accent, "添加标签", 34);
    ButtonEx* deleteTag = UiFactory::Button("DeleteTag", d, {150, -570}, {260, 80}, Rgb(140, 132, 160), "删除标签", 34);
    addTag->GetGameObject().SetActive(false);
    deleteTag->GetGameObject().SetActive(false);

    page->m_PageCanvasGroup = group;
    page->m_PageObject = &rect->GetGameObject();
    page->m_ContentRectTransform = content;
    page->m_ButtonRectTransform = actions;
    page->m_SaveArchiveButton = save;
    page->m_LoadArchiveButton = load;
    page->m_DeleteArchiveButton = remove;
    page->NoDataTexture = NoThumbnailTexture();
    page->m_ScreenshotImage = shot;
    page->m_ArchiveNameInputField = name;
    page->m_SaveTimeText = time;
    page->m_ContentText = line;
    page->m_TagsTitleText = tagsTitle;
    page->m_TagsCountText = tagsCount;
    page->m_ArchiveIndexText = number;
    page->m_AddTagButton = addTag;
    page->m_DeleteTagButton = deleteTag;
    return page;
}

}  // namespace Oskelt
