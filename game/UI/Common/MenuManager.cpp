/*
 * Opens and closes the menu over a blurred picture of the scene and switches between its pages.
 * OnAwake wires the buttons and leaves the menu object inactive. OpenMenu activates it, but the
 * fade-in waits for a routine that first copies the screen at the end of the frame; CloseMenu
 * fades out and then hides the object and gives the textures back. m_HasCancelEntry ties these
 * together: it is set while the menu is open, and the routine checks it before fading in.
 */
#include "game/UI/Common/MenuManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "game/Managers/Static/CancelStack.h"
#include "game/Plugins/Kalm/KalmCore.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/MenuPageBase.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/LocalTime.h"
#include "game/Utils/ScreenCaptureHelper.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Screen.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

}  // namespace

void MenuManager::OnAwake()
{
    AddEvent(roadmapButton.Get(), MenuPageIndex::Roadmap);
    AddEvent(archiveButton.Get(), MenuPageIndex::Archive);
    AddEvent(extraButton.Get(), MenuPageIndex::Extra);
    AddEvent(helpButton.Get(), MenuPageIndex::Help);
    AddEvent(settingsButton.Get(), MenuPageIndex::Settings);
    Platform::Ref<MenuManager> self(this);
    if (backGameButton)
        backGameButton->OnClick.Subscribe([self] { if (self) self->CloseMenu(); });
    if (m_MenuCanvasGroup)
        m_MenuCanvasGroup->SetAlpha(0);
    // Has to follow the AddEvent calls, which record the tab heights that the marker is moved to.
    SwitchPage(MenuPageIndex::Archive, true);
    if (m_MenuObject)
        m_MenuObject->SetActive(false);
    // Each page on its own: one that fails to set up leaves the others working.
    for (const Platform::Ref<MenuPageBase>& page : m_PageArray) {
        if (!page)
            continue;
        try {
            page->OnPageInit();
        } catch (const std::exception& error) {
            Platform::Log::Error(std::string("Menu page set-up failed: ") + error.what());
        }
    }
}

void MenuManager::OnDestroy()
{
    // The menu ends with its scene: its cancel entry must not call into it afterwards.
    if (m_HasCancelEntry)
        CancelStack::Unregister(c_CancelId);
    m_HasCancelEntry = false;
    ReleaseTextures();
}

// Remembers the tab's height once, at wake-up, so a tab moved later would not take the marker with
// it. A null button is skipped and its page gets no marker position; a second button for the same
// index throws before it is subscribed.
void MenuManager::AddEvent(ButtonEx* buttonEx, MenuPageIndex index)
{
    if (buttonEx == nullptr)
        return;
    auto* rect = dynamic_cast<Platform::RectTransform*>(&buttonEx->GetTransform());
    // The marker is placed by anchored position, so that is the value to take from the tab; the
    // local position is just the fallback for a plain transform.
    const float y = rect ? rect->AnchoredPosition().y : buttonEx->GetTransform().LocalPosition().y;
    if (!_buttonPosYMap.emplace(index, y).second)
        throw std::invalid_argument("An item with the same key has already been added.");
    Platform::Ref<MenuManager> self(this);
    buttonEx->OnClick.Subscribe([self, index] { if (self) self->SwitchPage(index, true); });
}

// Calls OpenPage on the chosen page even if it is already open, and ClosePage on all the others
// even if they are closed, so pages must accept repeated calls. An index without a page closes the
// rest and leaves m_CurrentPage as it was.
void MenuManager::SwitchPage(MenuPageIndex index, bool animated)
{
    if (Platform::RectTransform* marker = m_ChooseLineTransform.Get()) {
        const auto found = _buttonPosYMap.find(index);
        if (found != _buttonPosYMap.end()) {
            // Ends a move still under way, which would otherwise pull the marker towards the
            // previous tab.
            Platform::Tweens::KillTarget(*marker);
            if (animated)
                Platform::UiTweens::AnchorPosY(*marker, found->second, 0.25f).SetEase(Platform::EaseType::OutQuart);
            else
                marker->SetAnchoredPosition({marker->AnchoredPosition().x, found->second});
        }
    }
    for (size_t i = 0; i < m_PageArray.size(); ++i) {
        MenuPageBase* page = m_PageArray[i].Get();
        if (page == nullptr)
            continue;
        if (static_cast<int>(i) == static_cast<int>(index)) {
            m_CurrentPage = page;
            page->OpenPage();
        } else {
            page->ClosePage();
        }
    }
}

void MenuManager::OpenMenu()
{
    StartRoutine(GetScreenShotAndBlur());
    if (todayText)
        todayText->SetText(LocalDateToday());
    // Stops a closing fade that is still running; its completion would hide the menu just opened
    // and release its textures.
    if (m_MenuCanvasGroup)
        Platform::Tweens::KillTarget(*m_MenuCanvasGroup);
    if (m_MenuObject)
        m_MenuObject->SetActive(true);
    Platform::Ref<MenuManager> self(this);
    CancelStack::Register([self] { if (self) self->CloseMenu(); }, c_CancelId, true);
    m_HasCancelEntry = true;
    if (IGameplayHost* host = GameplayLink::Host())
        host->PauseGame();
}

// The game resumes as soon as closing begins, while the menu is still fading out.
void MenuManager::CloseMenu()
{
    CancelStack::Unregister(c_CancelId);
    // Cleared at once, so that a capture routine still waiting for the end of the frame does not
    // fade the menu back in.
    m_HasCancelEntry = false;
    Platform::Ref<MenuManager> self(this);
    // Runs when the fade ends, by which time the manager may be destroyed, hence the checked Ref.
    auto finish = [self] {
        if (!self)
            return;
        if (self->m_MenuObject)
            self->m_MenuObject->SetActive(false);
        self->ReleaseTextures();
    };
    if (m_MenuCanvasGroup) {
        Platform::Tweens::KillTarget(*m_MenuCanvasGroup);
        Platform::UiTweens::Fade(*m_MenuCanvasGroup, 0, c_FadeDuration).OnComplete(finish);
    } else {
        finish();
    }
    if (IGameplayHost* host = GameplayLink::Host())
        host->ResumeGame();
}

void MenuManager::RefreshPage()
{
    if (m_CurrentPage)
        m_CurrentPage->OpenPage();
}

// Still true during the closing fade, because the object is deactivated only when that ends.
bool MenuManager::IsOpen() const
{
    return m_MenuObject && m_MenuObject->ActiveSelf();
}

Platform::Routine MenuManager::GetScreenShotAndBlur()
{
    co_await Platform::EndOfFrame();
    CaptureBackdrop();
    // The fade starts once the copy is taken, so that the copy shows the scene without the menu.
    if (m_MenuCanvasGroup && m_HasCancelEntry)  // not closed again meanwhile
        Platform::UiTweens::Fade(*m_MenuCanvasGroup, 1, c_FadeDuration);
}

// With an empty screen size nothing is captured and the menu opens without a picture. Otherwise a
// 1920x1080 screen is copied at full size, scaled into 960x540 and blurred there. The lower bound
// of 1 matters for a screen one pixel wide or high, where halving gives 0.
void MenuManager::CaptureBackdrop()
{
    const glm::ivec2 size = Platform::Screen::Size();
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!ScreenShotRT)
        ScreenShotRT = Platform::RenderTexture::GetTemporary(size.x, size.y);
    // The backdrop is blurred at half the screen's size: it looks the same behind the menu and
    // takes a quarter of the work.
    if (!m_BlurRT)
        m_BlurRT = Platform::RenderTexture::GetTemporary(std::max(1, size.x / 2), std::max(1, size.y / 2));
    ScreenCaptureHelper::CaptureScreenshotIntoRenderTexture(ScreenShotRT);
    Platform::Graphics::Blit(ScreenShotRT.get(), m_BlurRT.get());
    KalmCore::Blur(m_BlurRT, 0.5f);
    if (m_BlurImage)
        m_BlurImage->SetTexture(m_BlurRT);
}

// The image lets go of the texture first, so that it does not draw one already handed back.
// Resetting both pointers makes the next capture request new textures at the screen size of that
// moment.
void MenuManager::ReleaseTextures()
{
    if (m_BlurImage)
        m_BlurImage->SetTexture(nullptr);
    Platform::RenderTexture::ReleaseTemporary(ScreenShotRT);
    Platform::RenderTexture::ReleaseTemporary(m_BlurRT);
    ScreenShotRT.reset();
    m_BlurRT.reset();
}

}  // namespace Oskelt
