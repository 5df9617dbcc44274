/*
 * Wires the tabs to the sub-pages and keeps track of the one on show. OnPageInit has to run first:
 * it subscribes the buttons, sets up the sub-pages and ends by opening index 0. From then on a tab
 * click goes through SwitchSubpage, which moves the bar and updates _currentPage, the page that
 * the defaults button and a reopening act on. Leaving for the title goes through a two-button
 * popup whose confirm callback does the actual work.
 */
#include "game/UI/Common/Settings/SettingsPage.h"

#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/IPopupWindowPresenter.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "game/UI/Common/Settings/SettingsSubpageBase.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Scene/TitleScene/TitleManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

void SettingsPage::OnPageInit()
{
    // These numbers are positions in subpagesArray and also tab positions for the bar, so all
    // three must keep the same order.
    AddEvent(graphicsSettingsButton.Get(), 0);
    AddEvent(gameSettingsButton.Get(), 1);
    AddEvent(textSettingsButton.Get(), 2);
    AddEvent(audioSettingsButton.Get(), 3);
    AddEvent(joystickSettingsButton.Get(), 4);
    AddEvent(mouseSettingsButton.Get(), 5);
    if (!subpagesArray.empty())
        _currentPage = subpagesArray[0];
    Platform::Ref<SettingsPage> self(this);
    if (setDefaultButton)
        setDefaultButton->OnClick.Subscribe([self] {
            if (self && self->_currentPage)
                self->_currentPage->SetDefaultSettings();
        });
    if (backTitleButton)
        backTitleButton->OnClick.Subscribe([self] { if (self) self->BackToTitle(); });
    // Each sub-page on its own: one that fails to set up leaves the others bound.
    for (const Platform::Ref<SettingsSubpageBase>& page : subpagesArray) {
        if (!page)
            continue;
        try {
            page->OnPageInit();
        } catch (const std::exception& error) {
            Platform::Log::Error(std::string("Settings page set-up failed: ") + error.what());
        }
    }
    SwitchSubpage(0);
}

void SettingsPage::AddEvent(ButtonEx* buttonEx, int index)
{
    if (buttonEx == nullptr)
        return;
    Platform::Ref<SettingsPage> self(this);
    buttonEx->OnClick.Subscribe([self, index] { if (self) self->SwitchSubpage(index); });
}

void SettingsPage::SwitchSubpage(int index)
{
    if (selectBar) {
        if (Platform::RectTransform* bar = selectBar->GetRectTransform()) {
            // A slide still running is stopped first, or two tweens would pull the bar to
            // different places. Index 3 ends at 3 * 169.2 = 507.6.
            Platform::Tweens::KillTarget(*bar);
            Platform::UiTweens::AnchorPosX(*bar, static_cast<float>(index) * c_TabSpacing, 0.35f)
                .SetEase(Platform::EaseType::OutQuart);
        }
    }
    for (size_t i = 0; i < subpagesArray.size(); ++i) {
        SettingsSubpageBase* page = subpagesArray[i].Get();
        if (page == nullptr)
            continue;
        // An index that matches no page closes them all and leaves _currentPage unchanged.
        if (static_cast<int>(i) == index) {
            page->OpenPage();
            _currentPage = page;
        } else {
            page->ClosePage();
        }
    }
}

void SettingsPage::OnPageOpen()
{
    // On the title there is no title to go back to.
    if (backTitleButton)
        backTitleButton->GetGameObject().SetActive(TitleManager::Instance() == nullptr);
    // The sub-page chosen last comes back, not the first one.
    if (_currentPage)
        _currentPage->OpenPage();
}

void SettingsPage::BackToTitle()
{
    if (TitleManager::Instance() != nullptr)
        return;
    PopupWindowData data;
    data.Content = c_BackToTitleQuestion;
    data.IsTwoButton = true;
    data.LeftButtonText = "确定";
    data.LeftButtonCallback = [] {
        Platform::Runtime& runtime = Platform::Runtime::Current();
        runtime.Scenes().LoadScene(c_TitleSceneName);
        if (MenuManager* menu = MenuManager::Instance())
            menu->CloseMenu();
        // The time scale belongs to the runtime's clock, not to the scene, so without this reset a
        // changed game speed could carry over into the title.
        runtime.Clock().SetTimeScale(1);
    };
    data.RightButtonText = "取消";
    data.CanCloseWithCancel = true;
    IPopupWindowPresenter::Show(std::move(data));
}

}  // namespace Oskelt
