/*
 * Subscribes to a button's click at start and answers it with a one-button notice that can also be
 * cancelled.
 */
#include "game/UI/Common/ToDoButton.h"

#include "game/UI/Common/IPopupWindowPresenter.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/Button.h"

namespace Oskelt {

void ToDoButton::Start()
{
    // A button assigned beforehand wins; if the object has none either, nothing is subscribed.
    if (!m_Button)
        m_Button = GetGameObject().GetComponent<Platform::Button>();
    if (m_Button) {
        Platform::Ref<ToDoButton> self(this);
        m_Button->OnClick.Subscribe([self] { if (self) self->OnButtonClick(); });
    }
}

void ToDoButton::OnButtonClick()
{
    PopupWindowData data;
    data.Content = "这个功能还没做完喵~";
    data.IsTwoButton = false;
    data.OneButtonText = "好的喵";
    data.CanCloseWithCancel = true;
    IPopupWindowPresenter::Show(std::move(data));
}

}  // namespace Oskelt
