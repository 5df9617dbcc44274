/*
 * Forwards the gameplay host's requests to the scene's menu and to the message box presenter, and
 * logs a warning for a request that has no screen to go to.
 */
#include "game/UI/Common/ShellScreens.h"

#include "game/UI/Common/IPopupWindowPresenter.h"
#include "game/UI/Common/MenuManager.h"
#include "platform/Core/Log.h"

namespace Oskelt {

void ShellScreens::ShowHistoryPanel(const std::vector<std::shared_ptr<History>>&)
{
    Platform::Log::Warning("No backlog panel in this scene");
}

void ShellScreens::OpenMenu(GameplayMenuPage page)
{
    MenuManager* menu = MenuManager::Instance();
    if (menu == nullptr) {
        Platform::Log::Warning("No menu in this scene");
        return;
    }
    // Archive and Help have their own pages; any other value falls through to Settings.
    const MenuPageIndex index = page == GameplayMenuPage::Archive ? MenuPageIndex::Archive
                                : page == GameplayMenuPage::Help  ? MenuPageIndex::Help
                                                                  : MenuPageIndex::Settings;
    menu->OpenMenu();
    // The page is switched after the menu has been opened.
    menu->SwitchPage(index, false);
}

void ShellScreens::ShowPopupWindow(PopupWindowData data)
{
    IPopupWindowPresenter::Show(std::move(data));
}

}  // namespace Oskelt
