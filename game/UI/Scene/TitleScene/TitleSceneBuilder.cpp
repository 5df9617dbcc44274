/*
 * Assembles the title scene in one pass: a root canvas, the backdrop, six entries, the banner with
 * its dots, three links, two text lines and the music, then the menu. The code here makes objects
 * and stores references and tuning numbers in TitleManager's fields; the hover slide and banner
 * rotation run later in that component. BuildEntry makes one entry row and hands it back to be
 * stored in the matching field. A backdrop, banner picture or music track that cannot be loaded is
 * left out and the rest of the scene is still built.
 */
#include "game/UI/Scene/TitleScene/TitleSceneBuilder.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/UI/Common/MenuBuilder.h"
#include "game/UI/Common/ScreenPicture.h"
#include "game/UI/Common/UiFactory.h"
#include "game/UI/Scene/TitleScene/TitleButton.h"
#include "game/UI/Scene/TitleScene/TitleManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioClipAssets.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/World.h"
#include "platform/Render/Sprite.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

using namespace Platform;
using UiFactory::Rgb;

namespace {

// The order here is the order in which the pictures are put into bannerTextures, and the first one
// that loads is shown at the start.
constexpr const char* c_BannerPaths[] = {"UI/Title/Banner1", "UI/Title/Banner2", "UI/Title/Banner3"};
constexpr const char* c_TitleMusic = "BGM/慢日常";
constexpr glm::vec2 c_BannerSize{800, 450};

// Makes one entry row under `parent` and fills the references a TitleButton needs. The labels are
// created empty, and the highlight, the line and the description start with alpha 0, so a row
// shows nothing until TitleManager writes its texts and the hover animation colours it.
TitleButton* BuildEntry(Transform* parent, int index)
{
    // Rows go downwards 118 units apart: index 0 sits at y 260 and index 5 at 260 - 590 = -330.
    // With a height of 104 that leaves a gap of 14 between neighbours, so a taller row needs a
    // larger step.
    RectTransform* rect = UiFactory::Rect("Entry" + std::to_string(index), parent, {0, 260.0f - 118.0f * index}, {620, 104});
    auto* entry = rect->GetGameObject().AddComponent<TitleButton>();
    entry->rectTransform = rect;
    Image* highlight = UiFactory::Decoration("Highlight", rect, {0, 0}, {620, 104}, Rgb(0, 0, 0, 0));
    Image* line = UiFactory::Decoration("Line", rect, {-10, -46}, {600, 4}, Rgb(0, 0, 0, 0));
    entry->targetImage = highlight;
    entry->lineImage = line;
    entry->titleText = UiFactory::Label("Title", rect, {-90, 0}, {400, 90}, "", 54, Rgb(236, 232, 255), HorizontalAlignment::Left);
    entry->titleTextBold = UiFactory::Label("TitleBold", rect, {-90, 0}, {400, 90}, "", 60, Rgb(96, 34, 255), HorizontalAlignment::Left);
    entry->descriptionText = UiFactory::Label("Description", rect, {680, 0}, {640, 70}, "", 34, Rgb(0, 0, 0, 0),
                                              HorizontalAlignment::Left);
    // A transparent panel of the full row size carries the button, so the clickable area does not
    // depend on the length of the title.
    Image* hit = UiFactory::Panel("Hit", rect, {0, 0}, {620, 104}, Rgb(255, 255, 255, 0));
    auto* button = hit->GetGameObject().AddComponent<ButtonEx>();
    // The toolkit's own state change is turned off because the hover look comes from the animation
    // wired in TitleManager::InitTitleButton.
    button->Transition = SelectableTransition::None;
    entry->targetButton = button;
    return entry;
}

// A two-key curve that leaves 0 with slope 2 / duration and arrives at 1 with slope 0, so the
// motion starts fast and settles gently. `duration` is a divisor and must not be zero.
AnimationCurve EaseOutCurve(float duration)
{
    return AnimationCurve({{0, 0, 0, 2.0f / duration}, {duration, 1, 0, 0}});
}

}  // namespace

void BuildTitleScene()
{
    // The scene before (the splash, or a story left) is gone: its full-screen pictures would
    // otherwise stay in the sprite cache, and on the GPU, for as long as the title is shown.
    ResourcesManager::ClearCache();
    // The scope object lives until the function returns, so the whole construction, BuildMenu
    // included, happens inside it.
    World::BuildScope build(World::Current());
    Canvas* canvas = UiFactory::RootCanvas("TitleCanvas", 0);
    Transform* c = &canvas->GetTransform();
    RectTransform* backRect = UiFactory::Stretch("Background", c);
    auto* back = backRect->GetGameObject().AddComponent<Image>();
    back->SetColor(Rgb(30, 24, 58));
    // The title's own pictures are kept out of the sprite cache, at the size the screen shows them.
    if (auto picture = LoadPictureForScreen("UI/Title/Background", UiFactory::c_ReferenceSize)) {
        back->SetSprite(picture);
        // White replaces the dark fill so the picture keeps its own colours; without a picture the
        // fill of (30, 24, 58) stays as the backdrop.
        back->SetColor(Rgb(255, 255, 255));
    }
    UiFactory::Decoration("Veil", c, {-490, 0}, {1420, 1350}, Rgb(16, 12, 34, 150));
    UiFactory::Label("GameTitle", c, {-700, 470}, {1000, 160}, "Oskelt", 130, Rgb(255, 255, 255));
    UiFactory::Label("GameSubtitle", c, {-700, 370}, {1000, 60}, "晚风吹过的高三教室", 44, Rgb(210, 200, 255));

    RectTransform* entries = UiFactory::Rect("Entries", c, {-700, -120}, {1000, 900});
    auto* title = canvas->GetGameObject().AddComponent<TitleManager>();
    title->startScript = c_StartScriptName;
    title->buttonOriginX = -60;
    title->buttonDeltaX = -18;
    title->buttonAnimatedX = 50;
    title->buttonOpenDuration = 0.3f;
    title->buttonCloseDuration = 0.25f;
    // Both curves span 0 to 1; the lengths of the slide are held apart from them in
    // buttonOpenDuration and buttonCloseDuration.
    title->buttonOpenCurve = EaseOutCurve(1);
    title->buttonCloseCurve = EaseOutCurve(1);
    // Pointers to the six fields let the loop below fill them by index. The order here decides the
    // place on the screen: the start entry gets row 0 at the top, the exit entry row 5 at the
    // bottom. A new entry needs a slot here and a higher loop limit.
    Ref<TitleButton>* slots[] = {&title->startGameButton, &title->loadGameButton, &title->extraButton,
                                 &title->settingsButton,  &title->aboutButton,    &title->exitButton};
    for (int i = 0; i < 6; ++i)
        *slots[i] = BuildEntry(entries, i);

    RectTransform* banner = UiFactory::Rect("Banner", c, {760, -250}, c_BannerSize);
    // Starts with alpha 0, so at first the forward picture alone is seen; it has the same place
    // and size as that picture.
    Image* backward = UiFactory::Decoration("BannerBackward", banner, {0, 0}, c_BannerSize, Rgb(255, 255, 255, 0));
    Image* forward = UiFactory::Panel("BannerForward", banner, {0, 0}, c_BannerSize, Rgb(255, 255, 255));
    auto* bannerButton = forward->GetGameObject().AddComponent<ButtonEx>();
    bannerButton->SetTargetGraphic(forward);
    title->bannerTransform = banner;
    title->bannerButton = bannerButton;
    title->bannerImageForward = forward;
    title->bannerImageBackward = backward;
    // A picture that does not load is skipped, so positions in bannerTextures may differ from
    // those in c_BannerPaths: if the second file fails, index 1 holds the third picture.
    for (const char* path : c_BannerPaths)
        if (auto picture = LoadPictureForScreen(path, c_BannerSize))
            title->bannerTextures.push_back(picture);
    // The list may be empty when no picture loaded, and element 0 must not be read then.
    if (!title->bannerTextures.empty())
        forward->SetSprite(title->bannerTextures[0]);
    RectTransform* dots = UiFactory::Rect("BannerDots", banner, {0, -260}, {400, 30});
    title->bannerDotTransform = dots;
    title->bannerDotTemplate = UiFactory::Panel("DotTemplate", dots, {0, 0}, {22, 22}, Rgb(255, 255, 255, 230));
    title->bannerDotEnabled = UiFactory::Picture("UI/Title/DotEnabled");
    title->bannerDotWaiting = UiFactory::Picture("UI/Title/DotWaiting");
    title->bannerDotDisabled = UiFactory::Picture("UI/Title/DotDisabled");
    // The spacing and the switch duration replace the defaults 40 and 0.5 from TitleManager.h; the
    // keep time of 5 equals its default.
    title->bannerSpacing = 44;
    title->bannerKeepTime = 5;
    title->bannerSwitchDuration = 0.6f;

    const char* linkNames[] = {"官方网站", "意见反馈", "制作组微博"};
    for (int i = 0; i < 3; ++i) {
        // Link centres lie at x 440, 740 and 1040; at a width of 260 neighbours are 40 apart.
        ButtonEx* link = UiFactory::Button("Link" + std::to_string(i), c, {440.0f + 300.0f * i, 520}, {260, 80},
                                           Rgb(255, 255, 255, 40), linkNames[i], 36);
        title->urlButtons.push_back({"", link});  // no addresses yet: these open nothing
    }
    title->versionText = UiFactory::Label("Version", c, {960, -620}, {440, 60}, "", 32, Rgb(200, 196, 230),
                                          HorizontalAlignment::Right);
    title->copyrightText = UiFactory::Label("Copyright", c, {0, -620}, {1400, 60}, "© 2026 Oskelt 制作组　保留所有权利", 30,
                                            Rgb(200, 196, 230));
    try {
        // Read from its file as it plays instead of decoded whole: megabytes of samples otherwise.
        title->m_BackGroundMusic = AudioClipAssets::LoadStreamed(AssetStore::Shared(), c_TitleMusic);
    } catch (const std::exception& error) {
        // The failure is logged and swallowed, so m_BackGroundMusic stays null and the scene is
        // still completed with its menu.
        Log::Warning(std::string("加载 ") + c_TitleMusic + " 失败: " + error.what());
    }
    BuildMenu();
}

}  // namespace Oskelt
