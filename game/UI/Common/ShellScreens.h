#pragma once
// The screens the gameplay host opens from its toolbar, as the shell provides them: the menu on a
// page and the message boxes. The backlog panel is not part of the shell; without it the request
// is logged.

#include "game/UI/Scene/GameplayScene/IGameplayScreens.h"

namespace Oskelt {

class ShellScreens : public IGameplayScreens {
public:
    void ShowHistoryPanel(const std::vector<std::shared_ptr<History>>& historyList) override;
    void OpenMenu(GameplayMenuPage page) override;
    void ShowPopupWindow(PopupWindowData data) override;
};

}  // namespace Oskelt
