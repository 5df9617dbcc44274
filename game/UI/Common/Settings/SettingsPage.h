#pragma once
// The menu's settings page: six sub-pages behind six tabs with a sliding bar, a button that
// restores the defaults of the visible sub-page only, and a button back to the title (which asks
// first, and does nothing on the title itself).

#include <vector>

#include "game/UI/Common/MenuPageBase.h"
#include "platform/Core/Object.h"

namespace Platform {
class Image;
}

namespace Oskelt {

class ButtonEx;
class SettingsSubpageBase;

class SettingsPage : public MenuPageBase {
public:
    /// Distance between the tabs, which the bar slides by.
    static constexpr float c_TabSpacing = 169.2f;
    /// The back-to-title question.
    static constexpr const char* c_BackToTitleQuestion = "确定要返回标题界面吗？\n未保存的进度将会丢失。";

    Platform::Ref<Platform::Image> selectBar;
    Platform::Ref<ButtonEx> graphicsSettingsButton, gameSettingsButton, textSettingsButton, audioSettingsButton,
        joystickSettingsButton, mouseSettingsButton;
    std::vector<Platform::Ref<SettingsSubpageBase>> subpagesArray;
    Platform::Ref<ButtonEx> setDefaultButton;
    Platform::Ref<ButtonEx> backTitleButton;

    void OnPageInit() override;
    /// Shows sub-page `index` and slides the bar under its tab.
    void SwitchSubpage(int index);
    /// The back-to-title button's step.
    void BackToTitle();
    /// The visible sub-page.
    SettingsSubpageBase* CurrentSubpage() const { return _currentPage.Get(); }

protected:
    void OnPageOpen() override;

private:
    void AddEvent(ButtonEx* buttonEx, int index);

    Platform::Ref<SettingsSubpageBase> _currentPage;
};

}  // namespace Oskelt
