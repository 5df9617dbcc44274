#pragma once
// The one way game code shows a message box: the message-box screen implements this and installs
// itself as the current presenter (a fake in tests). Main thread only.

#include "game/UI/Common/PopupWindowData.h"

namespace Oskelt {

class IPopupWindowPresenter {
public:
    virtual ~IPopupWindowPresenter() = default;

    /// Shows one more message box, above those already open.
    virtual void ShowPopupWindow(PopupWindowData popupWindowData) = 0;

    /// The installed presenter, or null.
    static IPopupWindowPresenter* Current();
    /// Installs `presenter` (not owned; null: none). A presenter that goes away first installs null.
    static void SetCurrent(IPopupWindowPresenter* presenter);
    /// Shows the box through the current presenter; with none it is logged as a warning instead.
    static void Show(PopupWindowData popupWindowData);
};

}  // namespace Oskelt
