// The settings page: its tab bar, buttons, six sub-pages and their controls.

#include "game/Settings/AudioSettings.h"
#include "game/Settings/GameplaySettings.h"
#include "game/Settings/GraphicsSettings.h"
#include "game/Settings/TextSettings.h"
#include "game/UI/Common/MenuPageBuilders.h"
#include "game/UI/Common/MenuPageFactory.h"
#include "game/UI/Common/Settings/AudioSettingsPage.h"
#include "game/UI/Common/Settings/GameplaySettingsPage.h"
#include "game/UI/Common/Settings/GraphicsSettingsPage.h"
#include "game/UI/Common/Settings/InputSettingsPages.h"
#include "game/UI/Common/Settings/SettingsPage.h"
#include "game/UI/Common/Settings/SettingsUIButton.h"
#include "game/UI/Common/Settings/SettingsUISelector.h"
#include "game/UI/Common/Settings/SettingsUISlider.h"
#include "game/UI/Common/Settings/TextSettingsPage.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Text.h"

namespace Oskelt {

using namespace Platform;
using UiFactory::Rgb;
using MenuPageFactory::c_Accent;
using MenuPageFactory::c_Ink;
using MenuPageFactory::c_SoftInk;

namespace {

// X positions of the two columns. They lie 1020 apart and a row is 980 wide, which leaves a gap of
// 40 between neighbours.
constexpr float c_ColumnX[] = {-510, 510};

// Turns a running number into a place in the two-column grid, left to right and then down. Cell(5)
// is column 5 % 2 = 1 and row 5 / 2 = 2, so it gives (510, 390 - 280 = 110). The index must not be
// negative, since it picks an element of c_ColumnX. The step of 140 leaves 16 between rows 124
// high.
glm::vec2 Cell(int index)
{
    return {c_ColumnX[index % 2], 390.0f - 140.0f * static_cast<float>(index / 2)};
}

// Builds the part that the slider, selector and font rows share: the background and two lines of
// text. The texts come back through the reference parameters so that the caller can hand them to
// its control component, which it then adds to the returned row itself.
RectTransform* Row(Transform* parent, glm::vec2 position, const std::string& title, const std::string& subtitle,
                   Text*& titleText, Text*& subtitleText)
{
    Image* back = UiFactory::Decoration("Row", parent, position, {980, 124}, Rgb(255, 255, 255, 190));
    titleText = UiFactory::Label("Title", &back->GetTransform(), {-250, 20}, {440, 56}, title, 40, c_Ink, HorizontalAlignment::Left);
    subtitleText = UiFactory::Label("Subtitle", &back->GetTransform(), {-250, -30}, {440, 40}, subtitle, 26, c_SoftInk,
                                    HorizontalAlignment::Left);
    return back->GetRectTransform();
}

// The small value box at the right end of a row. Its text starts empty because the control
// component fills it in when it refreshes its display.
std::pair<Image*, Text*> Badge(Transform* row)
{
    Image* badge = UiFactory::Decoration("Badge", row, {410, 0}, {120, 54}, c_Accent);
    Text* text = UiFactory::Label("Value", &badge->GetTransform(), {0, 0}, {120, 54}, "", 28, Rgb(255, 255, 255));
    return {badge, text};
}

// Builds a slider row for one setting item. The item is used here only for its type and range;
// binding it to the control is a separate, later step. The type matters for that step: an int item
// gives a whole-number slider, and SettingsUISlider then accepts only an int item, while a float
// item gives a continuous one that accepts only a float item. The suffix shows only with
// FormatType::String, since Percent adds its own sign.
template <class T>
SettingsUISlider* MakeSlider(Transform* parent, int cell, const std::string& title, const std::string& subtitle,
                             const SettingItem<T>& item, SettingsUISlider::FormatType format, const std::string& suffix = "")
{
    Text* titleText = nullptr;
    Text* subtitleText = nullptr;
    RectTransform* row = Row(parent, Cell(cell), title, subtitle, titleText, subtitleText);
    Image* track = UiFactory::Panel("Slider", row, {120, 0}, {400, 20}, Rgb(214, 208, 232));
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    // The fill and the handle each get a parent area stretched over the track, so both are placed
    // relative to the track's full size.
    RectTransform* fillArea = UiFactory::Stretch("FillArea", track->GetRectTransform());
    RectTransform* fill = UiFactory::Backdrop("Fill", fillArea, c_Accent)->GetRectTransform();
    RectTransform* handleArea = UiFactory::Stretch("HandleArea", track->GetRectTransform());
    Image* handle = UiFactory::Decoration("Handle", handleArea, {0, 0}, {34, 34}, Rgb(255, 255, 255));
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle->GetRectTransform());
    slider->SetTargetGraphic(track);
    // The row offers exactly the range the setting may hold.
    slider->SetWholeNumbers(std::is_same_v<T, int>);
    // The limits are read once, while the page is being built. The casts let int and float items
    // share this code.
    slider->SetMinValue(static_cast<float>(item.Minimum()));
    slider->SetMaxValue(static_cast<float>(item.Maximum()));
    auto [badge, badgeText] = Badge(row);
    auto* control = row->GetGameObject().AddComponent<SettingsUISlider>();
    control->titleText = titleText;
    control->subtitleText = subtitleText;
    control->valueSlider = slider;
    control->valueMiniImage = badge;
    control->valueMiniText = badgeText;
    control->valueType = format;
    control->m_FormatString = suffix;
    return control;
}

// Builds a selector row. Without names it becomes an on/off row that can be bound to a bool item;
// with names it steps through them and can be bound to an int item. The wrong kind of item makes
// BindSettingItem throw, so the names given here must match the type of the setting behind the
// row.
SettingsUISelector* MakeSelector(Transform* parent, int cell, const std::string& title, const std::string& subtitle,
                                 std::vector<std::string> names = {})
{
    Text* titleText = nullptr;
    Text* subtitleText = nullptr;
    RectTransform* row = Row(parent, Cell(cell), title, subtitle, titleText, subtitleText);
    ButtonEx* last = UiFactory::Button("Last", row, {-50, 0}, {70, 70}, Rgb(150, 140, 180), "<", 40);
    ButtonEx* next = UiFactory::Button("Next", row, {290, 0}, {70, 70}, Rgb(150, 140, 180), ">", 40);
    Text* value = UiFactory::Label("Value", row, {120, 0}, {260, 60}, "", 36, c_Ink);
    auto [badge, badgeText] = Badge(row);
    auto* control = row->GetGameObject().AddComponent<SettingsUISelector>();
    control->titleText = titleText;
    control->subtitleText = subtitleText;
    control->valueText = value;
    control->valueMiniImage = badge;
    control->valueMiniText = badgeText;
    control->lastButton = last;
    control->nextButton = next;
    // The mode has to be chosen before the next line moves the names away, because a moved-from
    // list no longer tells whether there were any.
    control->m_Mode = names.empty() ? SettingsUISelector::SelectorMode::Bool : SettingsUISelector::SelectorMode::Index;
    control->valueNames = std::move(names);
    return control;
}

// Each sub-page gets the same place and size, so they lie on top of one another and depend on
// SwitchSubpage to keep a single one open.
template <class TPage>
TPage* Subpage(const std::string& name, RectTransform* parent)
{
    return MenuPageFactory::MakePage<TPage>(name, parent, {0, -60}, {2100, 1100});
}

SettingsSubpageBase* BuildGraphics(RectTransform* parent)
{
    auto* page = Subpage<GraphicsSettingsPage>("Graphics", parent);
    Transform* p = &page->GetTransform();
    GraphicsSettings& settings = GraphicsSettings::Instance();
    // The position of a name is the int that the selector writes to its item, here 0 or 1.
    // Reordering the names, or inserting one before the end, would change what an already stored
    // number means.
    page->screenMode = MakeSelector(p, 0, "显示模式", "窗口或全屏显示游戏画面", {"窗口", "全屏"});
    // Nine names give the indices 0 to 8, with the unlimited entry at 0. The number passed on is
    // the index, not the frame rate in the text.
    page->frameRateLimit = MakeSelector(p, 1, "帧率上限", "限制每秒绘制的画面数",
                                        {"不限", "60 帧", "90 帧", "120 帧", "144 帧", "160 帧", "180 帧", "240 帧", "300 帧"});
    page->m_CGLayeredEffect = MakeSelector(p, 2, "立体背景", "背景随指针轻轻移动");
    page->characterBlend = MakeSlider(p, 3, "人物融合", "人物受场景光色影响的程度", settings.CharacterBlend,
                                      SettingsUISlider::FormatType::Percent);
    // Takes a whole grid line for itself: 390 - 280 = 110 is the height of Cell(4) and Cell(5),
    // and 2000 is two rows of 980 plus the gap of 40. Those two cells must therefore stay free on
    // this page.
    Image* row = UiFactory::Panel("Resolution", p, {0, 390 - 140 * 2}, {2000, 124}, Rgb(255, 255, 255, 190));
    UiFactory::Label("Title", &row->GetTransform(), {-760, 20}, {440, 56}, "分辨率", 40, c_Ink, HorizontalAlignment::Left);
    // The label starts with the stored height already formatted, so it is right before a
    // resolution button is pressed.
    page->resolutionText = UiFactory::Label("Value", &row->GetTransform(), {-760, -30}, {440, 40},
                                            GraphicsSettingsPage::ResolutionLabel(settings.ResolutionHeight.Value()), 28,
                                            c_SoftInk, HorizontalAlignment::Left);
    // Pairs the address of each page field with its caption, so the loop below can fill the fields
    // in turn. The caption also serves as the button's object name.
    const std::pair<Ref<ButtonEx>*, const char*> buttons[] = {
        {&page->res720, "720P"}, {&page->res900, "900P"}, {&page->res1080, "1080P"}, {&page->res2K, "2K"}, {&page->res4K, "4K"}};
    // Five buttons 220 wide at steps of 250, which leaves 30 between them: the first is at x =
    // -280 and the last at -280 + 1000 = 720.
    for (int i = 0; i < 5; ++i)
        *buttons[i].first = UiFactory::Button(buttons[i].second, &row->GetTransform(), {-280.0f + 250.0f * i, 0}, {220, 80},
                                              c_Accent, buttons[i].second, 34);
    return page;
}

SettingsSubpageBase* BuildGameplay(RectTransform* parent)
{
    auto* page = Subpage<GameplaySettingsPage>("Gameplay", parent);
    Transform* p = &page->GetTransform();
    GameplaySettings& settings = GameplaySettings::Instance();
    page->allowSpaceInput = MakeSelector(p, 0, "空格键推进", "按空格键阅读下一句");
    page->allowEnterInput = MakeSelector(p, 1, "回车键推进", "按回车键阅读下一句");
    page->allowKeypadEnterInput = MakeSelector(p, 2, "小键盘回车推进", "按小键盘的回车键阅读下一句");
    page->allowMouseReturnInput = MakeSelector(p, 3, "右键返回", "单击鼠标右键关闭界面或返回");
    // The one selector on this page with names, so it works with an int index while the others
    // work with a bool.
    page->escBehaviour = MakeSelector(p, 4, "Esc 键功能", "游戏中按 Esc 键时的动作", {"隐藏对话框", "返回标题"});
    // With the String format the value is rounded to a whole number and the suffix is added
    // directly, so 3 reads "3x".
    page->skipSpeed = MakeSlider(p, 5, "快进速度", "快进时故事加快的倍数", settings.SkipSpeed,
                                 SettingsUISlider::FormatType::String, "x");
    page->autoplaySpeed = MakeSlider(p, 6, "自动播放等待", "每句结束后停留的秒数", settings.AutoplaySpeed,
                                     SettingsUISlider::FormatType::String, "秒");
    page->skipUnreadText = MakeSelector(p, 7, "快进未读文本", "关闭时快进会停在没读过的句子");
    return page;
}

SettingsSubpageBase* BuildText(RectTransform* parent)
{
    auto* page = Subpage<TextSettingsPage>("Text", parent);
    Transform* p = &page->GetTransform();
    TextSettings& settings = TextSettings::Instance();
    page->fadeInTextCount = MakeSlider(p, 0, "渐显字数", "同时淡入的文字数量", settings.FadeInTextCount,
                                       SettingsUISlider::FormatType::String, "字");
    page->textSpeed = MakeSlider(p, 1, "文字速度", "每秒显示的文字数量", settings.TextSpeed,
                                 SettingsUISlider::FormatType::String, "字/秒");
    // The font row is put together by hand because it carries a button instead of a slider or a
    // selector.
    Text* titleText = nullptr;
    Text* subtitleText = nullptr;
    RectTransform* row = Row(p, Cell(2), "自定义字体", "选择电脑上的字体文件用于故事文本", titleText, subtitleText);
    ButtonEx* choose = UiFactory::Button("Choose", row, {120, 0}, {240, 76}, c_Accent, "选择字体", 34);
    // This badge is far wider than the usual one, to hold a longer text, and so it hangs below the
    // row. At 250 - 112 = 138 it takes the space where Cell(4) would be (y = 110), so no control
    // can go there.
    Image* badge = UiFactory::Decoration("Badge", row, {-90, -112}, {800, 54}, Rgb(235, 230, 250));
    Text* badgeText = UiFactory::Label("Value", &badge->GetTransform(), {0, 0}, {780, 54}, "", 28, c_Ink);
    auto* button = row->GetGameObject().AddComponent<SettingsUIButton>();
    button->titleText = titleText;
    button->subtitleText = subtitleText;
    button->targetButton = choose;
    button->valueMiniImage = badge;
    button->valueMiniText = badgeText;
    page->customFontButton = button;
    // A dark panel behind the white sample line, as wide as both columns. At y = -300 it lies well
    // below the rows, the lowest of which is Cell(2) at 250.
    Image* sample = UiFactory::Decoration("Sample", p, {0, -300}, {2000, 260}, Rgb(30, 24, 58, 220));
    page->customFontText = UiFactory::Label("SampleText", &sample->GetTransform(), {0, 0}, {1900, 220},
                                            "放学后的教室里只剩下我们两个人，窗外的晚霞把黑板染成了橘红色。", 46,
                                            Rgb(255, 255, 255));
    return page;
}

SettingsSubpageBase* BuildAudio(RectTransform* parent)
{
    auto* page = Subpage<AudioSettingsPage>("Audio", parent);
    Transform* p = &page->GetTransform();
    AudioSettings& s = AudioSettings::Instance();
    using F = SettingsUISlider::FormatType;
    page->mainVolume = MakeSlider(p, 0, "主音量", "所有声音的总音量", s.MainVolume, F::Percent);
    page->musicVolume = MakeSlider(p, 1, "音乐音量", "背景音乐的音量", s.MusicVolume, F::Percent);
    page->soundVolume = MakeSlider(p, 2, "音效音量", "按钮与效果音的音量", s.SoundVolume, F::Percent);
    page->voiceVolume = MakeSlider(p, 3, "语音音量", "角色语音的音量", s.VoiceVolume, F::Percent);
    // Has names and so works with an int index from 0 to 2, in the order listed here.
    page->m_VoiceInterruptMode = MakeSelector(p, 4, "语音中断", "正在播放的语音何时停止",
                                              {"下一句语音时", "下一句对话时", "离开当前句时"});
    // Each slider is named after the character whose voice key its item serves; the two items no
    // voice key uses yet keep their own names.
    const std::pair<Ref<SettingsUISlider>*, std::pair<const char*, SettingItem<float>*>> voices[] = {
        {&page->vadekVolume, {"Corvel", &s.CharacterVolume_Vadek}},
        {&page->brennVolume, {"Serrin", &s.CharacterVolume_Brenn}},
        {&page->ketsaVolume, {"凯莎", &s.CharacterVolume_Ketsa}},
        {&page->ulvarVolume, {"乌尔瓦", &s.CharacterVolume_Ulvar}},
        {&page->zindraVolume, {"Ishra", &s.CharacterVolume_Zindra}},
        {&page->paskoVolume, {"Talmond", &s.CharacterVolume_Pasko}},
        {&page->othersCharacterVolume, {"其他角色", &s.CharacterVolume_Others}},
    };
    // Cells 0 to 4 are taken by the rows above, so the voices start at 5, next to the interrupt
    // row, and the last one is Cell(11) at (510, 390 - 700 = -310). The count has to match the
    // table, and a new voice needs an entry in both.
    for (int i = 0; i < 7; ++i) {
        *voices[i].first = MakeSlider(p, 5 + i, std::string(voices[i].second.first) + "语音", "单独调整这位角色的语音",
                                      *voices[i].second.second, F::Percent);
    }
    return page;
}

}  // namespace

// Builds the whole page under the parent and returns it with its fields filled in. No click
// handler is attached here: that is left to SettingsPage::OnPageInit, which relies on the fields
// set below.
MenuPageBase* BuildSettingsPage(RectTransform* parent)
{
    RectTransform* rect = UiFactory::Stretch("SettingsPage", parent);
    CanvasGroup* group = UiFactory::Group(*rect, 0);
    UiFactory::Label("Heading", rect, {-820, 590}, {400, 80}, "系统设置", 60, c_Ink, HorizontalAlignment::Left);
    // An origin without size for the tabs and the bar. The last tab is 5 * 169.2 = 846 to the
    // right of the first, so starting at -423 centres the strip on x = 0. A change of c_TabSpacing
    // or of the number of tabs needs a new start value.
    RectTransform* tabBar = UiFactory::Rect("TabBar", rect, {-423, 590}, {0, 0});
    const char* tabNames[] = {"图像", "游戏", "文本", "音频", "手柄", "鼠标"};
    ButtonEx* tabs[6];
    for (int i = 0; i < 6; ++i)
        tabs[i] = UiFactory::Button(std::string("Tab") + tabNames[i], tabBar, {SettingsPage::c_TabSpacing * i, 0}, {160, 76},
                                    Rgb(255, 255, 255, 200), tabNames[i], 36, c_Ink);
    // Shares its parent with the tabs and starts at x = 0, under the first one, so the index *
    // c_TabSpacing that SwitchSubpage slides to is also the x of the chosen tab.
    Image* bar = UiFactory::Decoration("SelectBar", tabBar, {0, -48}, {140, 8}, c_Accent);
    RectTransform* pages = UiFactory::Rect("Subpages", rect, {0, 0}, {2100, 1350});

    auto* page = rect->GetGameObject().AddComponent<SettingsPage>();
    page->m_PageCanvasGroup = group;
    page->m_PageObject = &rect->GetGameObject();
    page->selectBar = bar;
    page->graphicsSettingsButton = tabs[0];
    page->gameSettingsButton = tabs[1];
    page->textSettingsButton = tabs[2];
    page->audioSettingsButton = tabs[3];
    page->joystickSettingsButton = tabs[4];
    page->mouseSettingsButton = tabs[5];
    // The order must be that of the tabs above, because a tab opens its page by position in this
    // list. Two entries swapped here would open the wrong page without an error.
    page->subpagesArray = {BuildGraphics(pages), BuildGameplay(pages), BuildText(pages), BuildAudio(pages),
                           Subpage<JoystickSettingsPage>("Joystick", pages), Subpage<MouseSettingsPage>("Mouse", pages)};
    page->setDefaultButton = UiFactory::Button("SetDefault", rect, {820, -600}, {300, 90}, Rgb(140, 132, 160), "恢复默认", 38);
    page->backTitleButton = UiFactory::Button("BackTitle", rect, {480, -600}, {300, 90}, c_Accent, "返回标题", 38);
    return page;
}

}  // namespace Oskelt
