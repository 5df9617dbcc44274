#include "game/DebugKeyPopup.h"

#include <string>

#include "platform/Core/Log.h"
#include "platform/Input/Input.h"
#include "platform/Input/KeyCode.h"

namespace Oskelt {
namespace {

KeyManager::PopupPresenter& Presenter()
{
    static KeyManager::PopupPresenter presenter;
    return presenter;
}

}  // namespace

void KeyManager::SetPopupPresenter(PopupPresenter presenter)
{
    Presenter() = std::move(presenter);
}

void KeyManager::Update()
{
    if (!Platform::Input::Exists())
        return;
    const Platform::Input& input = Platform::Input::Current();
    if (!input.AnyKeyDown())
        return;
    for (const Platform::KeyCodeInfo& key : Platform::AllKeyCodes()) {
        if (!input.GetKeyDown(key.Code))
            continue;
        if (key.Code == Platform::KeyCode::Mouse0)
            break;
        PopupWindowData request;
        request.Content = "你刚刚按了" + std::string(key.Name) + "对吧？";
        request.IsTwoButton = false;
        request.OneButtonText = "是的喵";
        if (Presenter())
            Presenter()(std::move(request));
        else
            Platform::Log::Warning("No message box to show \"" + request.Content.ValueOrEmpty() + "\"");
    }
}

}  // namespace Oskelt
