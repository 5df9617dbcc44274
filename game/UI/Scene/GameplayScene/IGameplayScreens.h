#pragma once
// What the gameplay host asks of the screens around it: the backlog panel, the menu's pages and
// the message box. The game installs the real screens as they are built; without them the host
// logs the request and does nothing.

#include <memory>
#include <vector>

#include "game/UI/Common/PopupWindowData.h"

namespace Oskelt {

struct History;

/// The menu pages the toolbar opens.
enum class GameplayMenuPage { Archive, Help, Settings };

class IGameplayScreens {
public:
    virtual ~IGameplayScreens() = default;
    /// Opens the backlog with `historyList` (it pauses the story while open).
    virtual void ShowHistoryPanel(const std::vector<std::shared_ptr<History>>& historyList) = 0;
    /// Opens the menu at `page` (it pauses the story while open).
    virtual void OpenMenu(GameplayMenuPage page) = 0;
    /// Shows a message box.
    virtual void ShowPopupWindow(PopupWindowData data) = 0;
};

}  // namespace Oskelt
