/*
 * Assembles the menu's object tree under one root canvas: the sidebar with its tabs, then the five
 * pages, and at the end the MenuManager that receives references to them. The tabs, the page array
 * and MenuPageIndex have to follow the same order, because the manager finds pages by position.
 * The fallback thumbnail is made on demand and shared among its users.
 */
#include "game/UI/Common/MenuBuilder.h"

#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/MenuPageBuilders.h"
#include "game/UI/Common/MenuPageFactory.h"
#include "game/UI/Common/RoadmapPage.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

using namespace Platform;
using UiFactory::Rgb;

namespace {

MenuPageBase* BuildRoadmapPage(RectTransform* parent)
{
    return MenuPageFactory::MakePage<RoadmapPage>("RoadmapPage", parent, {0, 0}, {2100, 1350});
}

}  // namespace

void RegisterMenuTemplates()
{
    RegisterArchiveItemTemplate();
}

// Only a weak reference is kept here, so the texture lives as long as some caller holds it and is
// made again on the next request after that.
std::shared_ptr<Texture2D> NoThumbnailTexture()
{
    static std::weak_ptr<Texture2D> shared;
    if (auto existing = shared.lock())
        return existing;
    // A quiet 16:9 card: a soft gradient with a darker frame.
    constexpr int w = 160, h = 90;
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool frame = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            // Integer arithmetic takes the shade from 200 in row 0 through 215 in row 45 to 229 in
            // row 89. Blue is 10 higher, at most 239, so it fits in a byte.
            const auto shade = static_cast<uint8_t>(200 + 30 * y / h);
            texture->SetPixel32(x, y, frame ? Color32{150, 140, 175, 255} : Color32{shade, shade, static_cast<uint8_t>(shade + 10), 255});
        }
    texture->Apply();
    shared = texture;
    return texture;
}

MenuManager* BuildMenu()
{
    // Stays open for the whole function: components are added before their fields are assigned,
    // and MenuManager::OnAwake reads those fields.
    World::BuildScope build(World::Current());
    // Comes before the pages are built, so that the templates exist by the time a page wants to
    // clone one.
    RegisterMenuTemplates();
    Canvas* canvas = UiFactory::RootCanvas("MenuCanvas", c_MenuCanvasSortOrder);
    RectTransform* root = UiFactory::Stretch("Menu", &canvas->GetTransform());
    CanvasGroup* group = UiFactory::Group(*root, 0);
    auto* blur = root->GetGameObject().AddComponent<RawImage>();
    blur->SetColor(Rgb(210, 206, 222));
    UiFactory::Backdrop("Shade", root, Rgb(246, 244, 250, 150));

    Image* sidebar = UiFactory::Panel("Sidebar", root, {-1050, 0}, {300, 1350}, Rgb(40, 30, 70, 225));
    Text* today = UiFactory::Label("Today", &sidebar->GetTransform(), {0, 560}, {280, 60}, "", 36, Rgb(230, 224, 255));
    UiFactory::Label("MenuTitle", &sidebar->GetTransform(), {0, 470}, {280, 80}, "菜单", 56, Rgb(255, 255, 255));
    Image* marker = UiFactory::Decoration("ChooseLine", &sidebar->GetTransform(), {-135, 0}, {12, 96}, Rgb(255, 196, 84));
    const char* tabNames[] = {"路线图", "档案管理", "特别鉴赏", "帮助", "系统设置"};
    ButtonEx* tabs[5];
    // The tabs stand at y = 300, 150, 0, -150 and -300, which leaves 40 between buttons 110 high.
    // The manager later reads these heights to place the marker line.
    for (int i = 0; i < 5; ++i)
        tabs[i] = UiFactory::Button(std::string("Tab") + std::to_string(i), &sidebar->GetTransform(),
                                    {10, 300.0f - 150.0f * i}, {250, 110}, Rgb(96, 34, 255, 170), tabNames[i], 44);
    ButtonEx* back = UiFactory::Button("BackGame", &sidebar->GetTransform(), {0, -560}, {250, 100},
                                       Rgb(255, 255, 255, 60), "返回", 44);

    RectTransform* pages = UiFactory::Rect("Pages", root, {150, 0}, {2100, 1350});
    // A page's place in this list must equal its MenuPageIndex value, since SwitchPage compares
    // the two. The braces also make the builders run from left to right, so the pages are created
    // in this order.
    std::vector<Ref<MenuPageBase>> pageArray{BuildRoadmapPage(pages), BuildArchivePage(pages), BuildExtraPage(pages),
                                             BuildHelpPage(pages), BuildSettingsPage(pages)};

    // Added last, so that every page and control under it has woken before its set-up runs.
    auto* menu = canvas->GetGameObject().AddComponent<MenuManager>();
    menu->m_MenuObject = &root->GetGameObject();
    menu->m_MenuCanvasGroup = group;
    menu->m_ChooseLineTransform = marker->GetRectTransform();
    menu->roadmapButton = tabs[0];
    menu->archiveButton = tabs[1];
    menu->extraButton = tabs[2];
    menu->helpButton = tabs[3];
    menu->settingsButton = tabs[4];
    menu->backGameButton = back;
    menu->m_PageArray = std::move(pageArray);
    menu->todayText = today;
    menu->m_BlurImage = blur;
    return menu;
}

}  // namespace Oskelt
