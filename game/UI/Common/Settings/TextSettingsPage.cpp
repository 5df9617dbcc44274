/*
 * Binds two sliders to the text settings and lets the player replace the story font. A click
 * starts the file dialog on its own thread, a routine polls the result once it is running, and
 * FinishFontChoice passes the chosen path through LoadCustomFont and then UseFont. m_Choosing
 * covers the stretch from the click to the collected result, so one dialog is open at a time.
 * SetDefaultSettings undoes both halves, the font and the stored values.
 */
#include "game/UI/Common/Settings/TextSettingsPage.h"

#include <chrono>

#include "game/Managers/Static/CustomFontManager.h"
#include "game/Managers/Static/DataManager.h"
#include "game/Settings/TextSettings.h"
#include "game/UI/Common/IPopupWindowPresenter.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "game/UI/Common/Settings/SettingsUIButton.h"
#include "game/UI/Common/Settings/SettingsUISlider.h"
#include "platform/Core/Log.h"
#include "platform/Text/FontAsset.h"
#include "platform/UI/Text.h"

namespace Oskelt {

void TextSettingsPage::OnPageInit()
{
    if (!originalFont)
        originalFont = Platform::FontAsset::BuiltIn();
    // The listener tests this reference at each click, so it does nothing once the page is gone.
    Platform::Ref<TextSettingsPage> self(this);
    if (customFontButton)
        customFontButton->AddListener([self] { if (self) self->OnCustomFontButtonClick(); });
    TextSettings& settings = TextSettings::Instance();
    if (fadeInTextCount)
        fadeInTextCount->BindSettingItem(settings.FadeInTextCount);
    if (textSpeed)
        textSpeed->BindSettingItem(settings.TextSpeed);
    const std::shared_ptr<Platform::FontAsset> font = CustomFontManager::CustomFont ? CustomFontManager::CustomFont : originalFont;
    if (customFontText)
        customFontText->SetFont(font);
    if (customFontButton)
        customFontButton->SetValue(font ? font->Name : std::string());
}

void TextSettingsPage::OnCustomFontButtonClick()
{
    // A second choice would overwrite m_FontChoice, and dropping an unfinished std::async future
    // blocks until its thread ends.
    if (m_Choosing)
        return;
    m_Choosing = true;
    // The dialog waits for the player; on its own thread the window keeps drawing meanwhile.
    m_FontChoice = std::async(std::launch::async, [] { return DataManager::ChooseFont(); });
    StartRoutine(WaitForFontChoice());
}

Platform::Routine TextSettingsPage::WaitForFontChoice()
{
    // A zero timeout only asks for the state; calling get() before the result is ready would stall
    // the frame loop.
    co_await Platform::WaitUntil([this] { return m_FontChoice.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    FinishFontChoice();
}

void TextSettingsPage::FinishFontChoice()
{
    // Cleared before any early return, so the button works again after a cancel or an error.
    m_Choosing = false;
    Platform::NullableString path;
    try {
        // Rethrows here whatever the dialog thread threw, and empties the future, so it can be
        // called once per choice.
        path = m_FontChoice.get();
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("选择字体失败: ") + error.what());
        return;
    }
    if (path.IsNull())
        return;
    if (std::shared_ptr<Platform::FontAsset> font = LoadCustomFont(path.Value()))
        UseFont(std::move(font));
}

std::shared_ptr<Platform::FontAsset> TextSettingsPage::LoadCustomFont(const std::string& path)
{
    std::shared_ptr<Platform::FontAsset> font = CustomFontManager::LoadFontFile(path);
    const std::string name = CustomFontManager::FontDisplayName(path);
    if (!font) {
        PopupWindowData data;
        data.Content = "无法使用所选的文件作为字体：\n" + name;
        data.OneButtonText = "好的";
        data.CanCloseWithCancel = true;
        IPopupWindowPresenter::Show(std::move(data));
        return nullptr;
    }
    // Stored only after the file has loaded, so a file that holds no font leaves the earlier path
    // in place.
    TextSettings::Instance().CustomFontPath.SetValue(path);
    font->Name = name;
    return CustomFontManager::Flavorize(font);
}

void TextSettingsPage::UseFont(std::shared_ptr<Platform::FontAsset> font)
{
    if (customFontButton)
        customFontButton->SetValue(font->Name);
    if (customFontText)
        customFontText->SetFont(font);
    // Comes last because the move leaves `font` empty, and the badge and sample line still need it
    // above.
    CustomFontManager::SetFont(std::move(font));
}

void TextSettingsPage::SetDefaultSettings()
{
    if (customFontText)
        customFontText->SetFont(originalFont);
    // No custom font: every story text goes back to its own default, the built-in font.
    CustomFontManager::SetFont(nullptr);
    // Must run before the refreshes below, which read the sliders' values back from the items.
    TextSettings::Instance().SetDefault();
    if (fadeInTextCount)
        fadeInTextCount->RefreshValueFromBind();
    if (textSpeed)
        textSpeed->RefreshValueFromBind();
    if (customFontButton)
        customFontButton->SetValue(originalFont ? originalFont->Name : std::string());
}

}  // namespace Oskelt
