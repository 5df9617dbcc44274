#include "game/UI/Common/PopupWindowManager.h"

#include "game/DebugKeyPopup.h"
#include "game/Managers/Static/CancelStack.h"
#include "game/UI/Common/PopupWindow.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/World.h"
#include "platform/UI/RectTransform.h"

namespace Oskelt {

void PopupWindowManager::OnAwake()
{
    CancelStack::SetPopupPresenter([](PopupWindowData data) { Show(std::move(data)); });
    KeyManager::SetPopupPresenter([](PopupWindowData data) { Show(std::move(data)); });
}

void PopupWindowManager::OnDestroy()
{
    if (Instance() == this) {
        CancelStack::SetPopupPresenter(nullptr);
        KeyManager::SetPopupPresenter(nullptr);
    }
}

void PopupWindowManager::ShowPopupWindow(PopupWindowData popupWindowData)
{
    if (!PopupWindowTemplate)
        throw std::logic_error("PopupWindowManager has no box template");
    PopupWindow* box = nullptr;
    GetGameObject().GetWorld().Instantiate(
        [&](Platform::Transform* parent) -> Platform::GameObject* {
            box = PopupWindowTemplate(parent);
            return box ? &box->GetGameObject() : nullptr;
        },
        PopupWindowParent ? static_cast<Platform::Transform*>(PopupWindowParent.Get()) : &GetTransform());
    if (box == nullptr)
        throw std::logic_error("PopupWindowManager: the box template made no box");
    box->GetTransform().SetAsLastSibling();
    box->Init(std::move(popupWindowData));
}

void PopupWindowManager::Show(PopupWindowData popupWindowData)
{
    if (PopupWindowManager* manager = Instance()) {
        manager->ShowPopupWindow(std::move(popupWindowData));
        return;
    }
    Platform::Log::Warning("No message box screen to show: " +
                           popupWindowData.Content.ValueOr("(null)"));
}

}  // namespace Oskelt
