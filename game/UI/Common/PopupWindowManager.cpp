/*
 * Makes itself the current presenter while it lives. Each call builds a box from the template,
 * raises it above its siblings and then hands it the data.
 */
#include "game/UI/Common/PopupWindowManager.h"

#include "game/UI/Common/PopupWindow.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/UI/RectTransform.h"

namespace Oskelt {

void PopupWindowManager::OnAwake()
{
    IPopupWindowPresenter::SetCurrent(this);
}

void PopupWindowManager::OnDestroy()
{
    // Withdraws only itself: a presenter that has taken over since then stays current.
    if (IPopupWindowPresenter::Current() == this)
        IPopupWindowPresenter::SetCurrent(nullptr);
}

void PopupWindowManager::ShowPopupWindow(PopupWindowData popupWindowData)
{
    if (!PopupWindowTemplate)
        throw std::logic_error("PopupWindowManager has no box template");
    PopupWindow* box = nullptr;
    // The lambda returns the game object but also keeps the component in box, which Init needs
    // below. Without a set parent the box goes under the manager itself.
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

}  // namespace Oskelt
