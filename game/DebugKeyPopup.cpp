/*
 * Polls the current input once per update and turns the keys that went down into one-button
 * message box requests.
 */
#include "game/DebugKeyPopup.h"

#include <string>

#include "game/UI/Common/IPopupWindowPresenter.h"
#include "platform/Input/Input.h"
#include "platform/Input/KeyCode.h"

namespace Oskelt {

void KeyManager::Update()
{
    if (!Platform::Input::Exists())
        return;
    const Platform::Input& input = Platform::Input::Current();
    // Saves walking the whole key table on frames without a new press.
    if (!input.AnyKeyDown())
        return;
    for (const Platform::KeyCodeInfo& key : Platform::AllKeyCodes()) {
        if (!input.GetKeyDown(key.Code))
            continue;
        if (key.Code == Platform::KeyCode::Mouse0)
            break;
        // Built anew for each key because the request is moved into Show.
        PopupWindowData request;
        request.Content = "你刚刚按了" + std::string(key.Name) + "对吧？";
        request.IsTwoButton = false;
        request.OneButtonText = "是的喵";
        IPopupWindowPresenter::Show(std::move(request));
    }
}

}  // namespace Oskelt
