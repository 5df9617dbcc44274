#pragma once
// The full-screen tabbed menu opened over the title and over the story: a blurred copy of the
// screen as its backdrop, today's date, five tabs with a sliding marker and one page per tab.
// It pauses the story while open in the gameplay scene and closes with its back button or the
// cancel input. The unblurred copy taken when it opens is also the source of save thumbnails.

#include <map>
#include <memory>
#include <vector>

#include "game/UI/Common/MenuPageIndex.h"
#include "game/Utils/ComponentSingleton.h"
#include "platform/Core/Object.h"
#include "platform/Core/Routine.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class RawImage;
class RectTransform;
class RenderTexture;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;
class MenuPageBase;

class MenuManager : public ComponentSingleton<MenuManager> {
public:
    /// The cancel-stack id of the open menu.
    static constexpr const char* c_CancelId = "Menu";
    /// Seconds of the menu's fade.
    static constexpr float c_FadeDuration = 0.5f;

    Platform::Ref<Platform::GameObject> m_MenuObject;
    Platform::Ref<Platform::CanvasGroup> m_MenuCanvasGroup;
    Platform::Ref<Platform::RectTransform> m_ChooseLineTransform;
    Platform::Ref<ButtonEx> roadmapButton, archiveButton, extraButton, helpButton, settingsButton;
    Platform::Ref<ButtonEx> backGameButton;
    /// The pages, one per MenuPageIndex in index order (scene data).
    std::vector<Platform::Ref<MenuPageBase>> m_PageArray;
    Platform::Ref<Platform::Text> todayText;
    Platform::Ref<Platform::RawImage> m_BlurImage;
    /// The unblurred screen copy taken when the menu opened; none until then and after closing.
    std::shared_ptr<Platform::RenderTexture> ScreenShotRT;

    /// Opens the menu over the scene without choosing a page.
    void OpenMenu();
    /// Closes the menu (and resumes the story in the gameplay scene).
    void CloseMenu();
    /// Shows page `index`, sliding the marker when `animated`.
    void SwitchPage(MenuPageIndex index, bool animated);
    /// Opens the page shown last again.
    void RefreshPage();

    /// The page opened last.
    MenuPageBase* CurrentPage() const { return m_CurrentPage.Get(); }
    /// The blurred copy (none while closed).
    const std::shared_ptr<Platform::RenderTexture>& BlurTexture() const { return m_BlurRT; }
    /// True while the menu's root is active.
    bool IsOpen() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void AddEvent(ButtonEx* buttonEx, MenuPageIndex index);
    Platform::Routine GetScreenShotAndBlur();
    void CaptureBackdrop();
    void ReleaseTextures();

    std::shared_ptr<Platform::RenderTexture> m_BlurRT;
    Platform::Ref<MenuPageBase> m_CurrentPage;
    std::map<MenuPageIndex, float> _buttonPosYMap;
    bool m_HasCancelEntry = false;
};

}  // namespace Oskelt
