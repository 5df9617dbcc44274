/*
 * Keeps one presenter pointer for the whole program and hands message boxes to it.
 */
#include "game/UI/Common/IPopupWindowPresenter.h"

#include <utility>

#include "platform/Core/Log.h"

namespace Oskelt {
namespace {

IPopupWindowPresenter*& Installed()
{
    // Being local to the function, the pointer is ready and null even when another file's static
    // initialiser asks for it first.
    static IPopupWindowPresenter* presenter = nullptr;
    return presenter;
}

}  // namespace

IPopupWindowPresenter* IPopupWindowPresenter::Current() { return Installed(); }

void IPopupWindowPresenter::SetCurrent(IPopupWindowPresenter* presenter) { Installed() = presenter; }

void IPopupWindowPresenter::Show(PopupWindowData popupWindowData)
{
    if (IPopupWindowPresenter* presenter = Installed()) {
        presenter->ShowPopupWindow(std::move(popupWindowData));
        return;
    }
    Platform::Log::Warning("No message box is available to show \"" + popupWindowData.Content.ValueOrEmpty() + "\"");
}

}  // namespace Oskelt
